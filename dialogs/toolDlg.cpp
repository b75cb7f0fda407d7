#include "toolDlg.h"

#include "DialogNumbers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

toolDlg::toolDlg(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(QString::fromLatin1(name ? name : "toolDlg"));
    setModal(modal);
    resize(178, 111);
    setWindowTitle(tr("Tool edit"));

    auto* dLabel = new QLabel(tr("Diameter [mm]"), this);
    dLabel->setObjectName("dLabel");
    dLabel->setGeometry(10, 15, 77, 15);

    dEdit = new QLineEdit(this);
    dEdit->setObjectName("dEdit");
    dEdit->setGeometry(95, 10, 70, 22);

    auto* lLabel = new QLabel(tr("Length [mm]"), this);
    lLabel->setObjectName("lLabel");
    lLabel->setGeometry(20, 40, 66, 15);

    lEdit = new QLineEdit(this);
    lEdit->setObjectName("lEdit");
    lEdit->setGeometry(95, 40, 70, 22);

    auto* okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName("okButton");
    okButton->setGeometry(55, 75, 70, 28);

    connect(okButton, &QPushButton::clicked, this, &toolDlg::slotGetValues);
}

void toolDlg::setValues(double newDiameter, double newLength)
{
    diameter = newDiameter;
    length = newLength;
    dEdit->setText(dialognumbers::shown(diameter));
    lEdit->setText(dialognumbers::shown(length));
}

void toolDlg::getValues(double& outDiameter, double& outLength) const
{
    outDiameter = diameter;
    outLength = length;
}

void toolDlg::slotGetValues()
{
    diameter = dialognumbers::finite(dEdit->text());
    length = dialognumbers::finite(lEdit->text());
    done(QDialog::Accepted);
}
