/*
 * Shows the tool's diameter and length as text in two edits and, on OK, parses both back into the
 * members that getValues copies out.
 */
#include "toolDlg.h"

#include "DialogNumbers.h"
#include "DialogWidgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

toolDlg::toolDlg(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setUpDialog(*this, name, "toolDlg", modal, {178, 111}, tr("Tool edit"));

    // The labels end just left of their edits, wide enough for the longer translations.
    placeChild<QLabel>(this, "dLabel", {5, 15, 85, 15}, tr("Diameter [mm]"))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dEdit = placeChild<QLineEdit>(this, "dEdit", {95, 10, 70, 22});
    placeChild<QLabel>(this, "lLabel", {5, 40, 85, 15}, tr("Length [mm]"))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lEdit = placeChild<QLineEdit>(this, "lEdit", {95, 40, 70, 22});
    auto* okButton = placeChild<QPushButton>(this, "okButton", {55, 75, 70, 28}, tr("OK"));
    // Enter presses OK wherever the focus is in the dialog.
    okButton->setDefault(true);

    // OK goes to slotGetValues rather than straight to accept, so the edits are read before the
    // dialog closes.
    connect(okButton, &QPushButton::clicked, this, &toolDlg::slotGetValues);
}

void toolDlg::setValues(double newDiameter, double newLength)
{
    diameter = newDiameter;
    length = newLength;
    dEdit->setText(dialognumbers::shown(diameter));
    lEdit->setText(dialognumbers::shown(length));
}

// Gives the stored members, not the edits' text: typing not yet confirmed with OK is left out.
void toolDlg::getValues(double& outDiameter, double& outLength) const
{
    outDiameter = diameter;
    outLength = length;
}

// A diameter of 12.3456789 is shown as 12.3457, and OK stores the shown number even if nothing was
// typed.
void toolDlg::slotGetValues()
{
    diameter = dialognumbers::finite(dEdit->text());
    length = dialognumbers::finite(lEdit->text());
    done(QDialog::Accepted);
}
