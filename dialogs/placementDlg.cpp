#include "placementDlg.h"

#include "DialogNumbers.h"
#include "DialogWidgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace {

// One row of the dialog: its label, right-aligned against the edit, and the edit.
QLineEdit* addRow(QDialog* dialog, const char* labelName, const QString& text, const char* editName,
                  int y)
{
    placeChild<QLabel>(dialog, labelName, {5, y + 4, 80, 15}, text)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return placeChild<QLineEdit>(dialog, editName, {90, y, 90, 22});
}

} // namespace

placementDlg::placementDlg(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setUpDialog(*this, name, "placementDlg", modal, {215, 175}, tr("Part placement"));

    fields[0].edit = addRow(this, "xLabel", tr("X [mm]"), "xEdit", 10);
    fields[1].edit = addRow(this, "yLabel", tr("Y [mm]"), "yEdit", 40);
    fields[2].edit = addRow(this, "zLabel", tr("Z [mm]"), "zEdit", 70);
    fields[3].edit = addRow(this, "cLabel", tr("C [deg]"), "cEdit", 100);

    tableButton =
        placeChild<QPushButton>(this, "tableButton", {10, 137, 110, 28}, tr("On the table"));
    tableButton->setEnabled(false);
    // The table button is pressed on purpose: Enter never reaches it.
    tableButton->setAutoDefault(false);
    auto* okButton = placeChild<QPushButton>(this, "okButton", {130, 137, 70, 28}, tr("OK"));
    // Enter presses OK wherever the focus is in the dialog.
    okButton->setDefault(true);

    connect(tableButton, &QPushButton::clicked, this, &placementDlg::slotOnTheTable);
    connect(okButton, &QPushButton::clicked, this, &placementDlg::slotGetValues);
}

void placementDlg::setValues(double newX, double newY, double newZ, double newCDeg)
{
    x = newX;
    y = newY;
    z = newZ;
    cDeg = newCDeg;
    showValue(fields[0], x);
    showValue(fields[1], y);
    showValue(fields[2], z);
    showValue(fields[3], cDeg);
}

void placementDlg::getValues(double& outX, double& outY, double& outZ, double& outCDeg) const
{
    outX = x;
    outY = y;
    outZ = z;
    outCDeg = cDeg;
}

void placementDlg::setOnTheTable(OnTheTable answer)
{
    onTheTable = std::move(answer);
    tableButton->setEnabled(bool(onTheTable));
}

void placementDlg::slotGetValues()
{
    x = readValue(fields[0]);
    y = readValue(fields[1]);
    z = readValue(fields[2]);
    cDeg = readValue(fields[3]);
    done(QDialog::Accepted);
}

void placementDlg::slotOnTheTable()
{
    if (!onTheTable)
        return;
    const std::optional<std::array<double, 3>> translation = onTheTable(readValue(fields[3]));
    if (!translation)
        return;
    for (std::size_t i = 0; i < translation->size(); ++i)
        showValue(fields[i], (*translation)[i]);
}

void placementDlg::showValue(ValueEdit& field, double value)
{
    field.value = value;
    field.edit->setText(dialognumbers::shown(value));
}

double placementDlg::readValue(const ValueEdit& field)
{
    // The text shows six digits of the value: "On the table" puts the part on the table to the
    // kernel's precision only with the value whole.
    if (field.edit->text() == dialognumbers::shown(field.value))
        return field.value;
    return dialognumbers::finite(field.edit->text());
}
