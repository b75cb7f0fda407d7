#include "optionDlg.h"

#include "DialogNumbers.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Widget makers: each creates one named child at its place in the fixed layout.
QLabel* addLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w,
                 int h)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(x, y, w, h);
    return label;
}

QLineEdit* addEdit(QWidget* parent, const char* name, int x, int y, int w)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(x, y, w, 22);
    return edit;
}

QRadioButton* addRadio(QWidget* parent, const char* name, const QString& text, int x, int y,
                       int w, int h)
{
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(name);
    radio->setGeometry(x, y, w, h);
    return radio;
}

QPushButton* addButton(QWidget* parent, const char* name, const QString& text, int x, int y,
                       int w, int h)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(x, y, w, h);
    return button;
}

} // namespace

optionDlg::optionDlg(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(QString::fromLatin1(name ? name : "Form1"));
    setModal(modal);
    resize(511, 307);
    setWindowTitle(tr("Form1"));

    // Radio buttons that share a group box are mutually exclusive (Qt's autoExclusive): the
    // three methods in methodGroup, the two criteria in criteriaGroup.
    auto* methodGroup = new QGroupBox(tr("Method"), this);
    methodGroup->setObjectName("methodGroup");
    methodGroup->setGeometry(10, 10, 230, 140);
    invkinRadio = addRadio(methodGroup, "invkinRadio", tr("Inverse kinematics"), 10, 20, 150, 20);
    rmrRadio = addRadio(methodGroup, "rmrRadio", tr("Resolve motion rate"), 10, 50, 140, 20);
    rmr2Radio = addRadio(methodGroup, "rmr2Radio", tr("Resolve motion rate with criteria"), 10,
                         80, 200, 20);
    addLabel(methodGroup, "discretLabel", tr("Discretisation"), 30, 110, 80, 20);
    discretEdit = addEdit(methodGroup, "discretEdit", 120, 110, 70);

    auto* rmrGroup = new QGroupBox(tr("Resolve motion rate specifications"), this);
    rmrGroup->setObjectName("rmrGroup");
    rmrGroup->setGeometry(10, 160, 230, 100);
    precisionEdit = addEdit(rmrGroup, "precisionEdit", 70, 30, 80);
    addLabel(rmrGroup, "precisionLabel", tr("Precision"), 10, 30, 61, 20);
    addLabel(rmrGroup, "maxiterLabel", tr("Maximum iterations"), 10, 60, 110, 20);
    maxiterEdit = addEdit(rmrGroup, "maxiterEdit", 120, 60, 90);

    auto* criteriaGroup = new QGroupBox(tr("Criteria specifications"), this);
    criteriaGroup->setObjectName("criteriaGroup");
    criteriaGroup->setGeometry(250, 10, 250, 250);
    criteria1Radio = addRadio(criteriaGroup, "criteria1Radio", tr("Criteria 1"), 20, 30, 71, 19);
    auto* help1Button = addButton(criteriaGroup, "help1Button", tr("Help"), 100, 30, 50, 20);
    criteria2Radio = addRadio(criteriaGroup, "criteria2Radio", tr("Criteria 2"), 20, 60, 71, 19);
    auto* help2Button = addButton(criteriaGroup, "help2Button", tr("Help"), 100, 60, 50, 20);
    addLabel(criteriaGroup, "maxdevLabel", tr("Maximum angular deviation [deg]"), 30, 90, 184, 15);
    maxdevEdit = addEdit(criteriaGroup, "maxdevEdit", 90, 110, 60);
    addLabel(criteriaGroup, "commentLabel",
             tr("Weight factors for optimisation process:\n"
                "tool orientation vs joint displacements"),
             10, 140, 217, 30);
    addLabel(criteriaGroup, "wftoolLabel", tr("WF tool orientation [%]"), 30, 180, 126, 15);
    wftoolEdit = addEdit(criteriaGroup, "wftoolEdit", 170, 180, 60);
    addLabel(criteriaGroup, "wfjointLabel", tr("WF joint displacements [%]"), 10, 210, 150, 15);
    wfjointEdit = addEdit(criteriaGroup, "wfjointEdit", 170, 210, 60);
    wfjointEdit->setReadOnly(true);

    auto* okButton = addButton(this, "okButton", tr("OK"), 210, 270, 70, 28);

    connect(invkinRadio, &QRadioButton::clicked, this, &optionDlg::slotInvKinRadio);
    connect(rmrRadio, &QRadioButton::clicked, this, &optionDlg::slotRmrRadio);
    connect(rmr2Radio, &QRadioButton::clicked, this, &optionDlg::slotRmr2Radio);
    connect(criteria1Radio, &QRadioButton::clicked, this, &optionDlg::slotCriteria1Radio);
    connect(help1Button, &QPushButton::clicked, this, &optionDlg::slotHelp1);
    connect(criteria2Radio, &QRadioButton::clicked, this, &optionDlg::slotCriteria2Radio);
    connect(help2Button, &QPushButton::clicked, this, &optionDlg::slotHelp2);
    connect(okButton, &QPushButton::clicked, this, &optionDlg::slotGetValues);
    connect(wftoolEdit, &QLineEdit::textChanged, this, &optionDlg::slotUpdateWFJoint);
}

void optionDlg::setValues(int newMethod, int newCriteria, double newPrecision,
                          int newDiscretisation, std::uint32_t newMaxIter, double newMaxDeviation,
                          double newOrientationFactor)
{
    method = newMethod;
    criteria = newCriteria;
    precision = newPrecision;
    discretisation = newDiscretisation;
    maxIter = newMaxIter;
    maxDeviation = newMaxDeviation;
    orientationFactor = newOrientationFactor;

    // A method number outside 0..2 shows as the method with criteria but is kept as given
    // until a button is clicked.
    (method == 0 ? invkinRadio : method == 1 ? rmrRadio : rmr2Radio)->setChecked(true);
    (criteria == 0 ? criteria1Radio : criteria2Radio)->setChecked(true);

    precisionEdit->setText(dialognumbers::shown(precision));
    discretEdit->setText(QString::asprintf("%d", discretisation));
    maxiterEdit->setText(QString::asprintf("%u", maxIter));
    maxdevEdit->setText(dialognumbers::shown(maxDeviation));
    wftoolEdit->setText(dialognumbers::shown(orientationFactor * 100));
    wfjointEdit->setText(dialognumbers::shown(100 - orientationFactor * 100));
}

void optionDlg::selectMethod(int value, QRadioButton* button)
{
    method = value;
    // A click has checked the button already; a call from code checks it here. Either way its
    // group box's exclusivity turns the other method buttons off.
    button->setChecked(true);
}

void optionDlg::selectCriteria(int value, QRadioButton* button)
{
    criteria = value;
    button->setChecked(true);
}

void optionDlg::slotInvKinRadio()
{
    selectMethod(0, invkinRadio);
}

void optionDlg::slotRmrRadio()
{
    selectMethod(1, rmrRadio);
}

void optionDlg::slotRmr2Radio()
{
    selectMethod(2, rmr2Radio);
}

void optionDlg::slotCriteria1Radio()
{
    selectCriteria(0, criteria1Radio);
}

void optionDlg::slotHelp1()
{
    QMessageBox::information(nullptr, QStringLiteral("Criteria 1 help"),
                             QStringLiteral("This criteria tries to reach the mean articular "
                                            "positions of the machine (i.e. in the global axis)"));
}

void optionDlg::slotCriteria2Radio()
{
    selectCriteria(1, criteria2Radio);
}

void optionDlg::slotHelp2()
{
    QMessageBox::information(
        nullptr, QStringLiteral("Criteria 2 help"),
        QStringLiteral("This criteria tries to reach the mean articular positions of the machine "
                       "in the context of the millingof this part (i.e. in the part axis)"));
}

void optionDlg::slotGetValues()
{
    precision = dialognumbers::finite(precisionEdit->text());
    discretisation = dialognumbers::integer(discretEdit->text());
    maxIter = dialognumbers::count(maxiterEdit->text());
    maxDeviation = dialognumbers::finite(maxdevEdit->text());
    orientationFactor = dialognumbers::finite(wftoolEdit->text()) * 0.01;
    done(QDialog::Accepted);
}

void optionDlg::slotUpdateWFJoint(const QString& text)
{
    wfjointEdit->setText(dialognumbers::shown(100 - dialognumbers::finite(text)));
}
