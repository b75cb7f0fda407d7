#include "pointDlg.h"

#include "DialogNumbers.h"
#include "DialogWidgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// One row of the dialog: a label with its text and, right of it, the edit of the coordinate.
QLineEdit* addCoordinate(QDialog* dialog, const char* labelName, const QString& text,
                         const char* editName, int x, int y)
{
    placeChild<QLabel>(dialog, labelName, {x, y, 16, 21}, text);
    return placeChild<QLineEdit>(dialog, editName, {x + 20, y, 70, 22});
}

} // namespace

pointDlg::pointDlg(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setUpDialog(*this, name, "pointDlg", modal, {255, 154}, tr("Point edit"));

    // The point fills the left column, the orientation the right one; tabbing runs down each.
    pxEdit = addCoordinate(this, "pxLabel", tr("pX"), "pxEdit", 10, 10);
    pyEdit = addCoordinate(this, "pyLabel", tr("pY"), "pyEdit", 10, 40);
    pzEdit = addCoordinate(this, "pzLabel", tr("pZ"), "pzEdit", 10, 70);
    oxEdit = addCoordinate(this, "oxLabel", tr("oX"), "oxEdit", 140, 10);
    oyEdit = addCoordinate(this, "oyLabel", tr("oY"), "oyEdit", 140, 40);
    ozEdit = addCoordinate(this, "ozLabel", tr("oZ"), "ozEdit", 140, 70);

    auto* okButton = placeChild<QPushButton>(this, "okButton", {90, 110, 80, 30}, tr("OK"));
    // Enter presses OK wherever the focus is in the dialog.
    okButton->setDefault(true);

    connect(okButton, &QPushButton::clicked, this, &pointDlg::slotGetValues);
}

void pointDlg::setValues(double newPx, double newPy, double newPz, double newOx, double newOy,
                         double newOz)
{
    px = newPx;
    py = newPy;
    pz = newPz;
    ox = newOx;
    oy = newOy;
    oz = newOz;
    showValues();
}

void pointDlg::showValues()
{
    pxEdit->setText(dialognumbers::shown(px));
    pyEdit->setText(dialognumbers::shown(py));
    pzEdit->setText(dialognumbers::shown(pz));
    oxEdit->setText(dialognumbers::shown(ox));
    oyEdit->setText(dialognumbers::shown(oy));
    ozEdit->setText(dialognumbers::shown(oz));
}

void pointDlg::slotGetValues()
{
    px = dialognumbers::finite(pxEdit->text());
    py = dialognumbers::finite(pyEdit->text());
    pz = dialognumbers::finite(pzEdit->text());
    ox = dialognumbers::finite(oxEdit->text());
    oy = dialognumbers::finite(oyEdit->text());
    oz = dialognumbers::finite(ozEdit->text());
    done(QDialog::Accepted);
}
