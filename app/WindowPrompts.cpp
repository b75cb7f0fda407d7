/*
 * Puts the document's questions to the user in modal dialogs and hands back the answers. A simple
 * question returns its value, with an empty optional, an empty string or false when the user
 * cancels. The edit methods fill a dialog from the caller's structure, run it, and write back only
 * after it was accepted, so a cancelled edit leaves the structure as it was. Progress is
 * different: those methods return an object that the caller owns and drives while the work runs.
 */
#include "WindowPrompts.h"

#include "ComputeProgressDialog.h"
#include "PartReadProgress.h"
#include "machineDlg.h"
#include "optionDlg.h"
#include "placementDlg.h"
#include "pointDlg.h"
#include "toolDlg.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>

namespace {

// A part read's steps in a modal "New" dialog with a Cancel. The dialog exists only while the
// reader runs, and shows only when the reading lasts: a small part opens with no flash of a
// window, and a file refused before reading shows none behind its warning.
class PartReadProgressDialog final : public PartReadProgress
{
public:
    // Must come before advance() and cancelled(), which use the dialog without checking that it
    // exists.
    void begin(int steps) override
    {
        dialog = std::make_unique<QProgressDialog>(
            partReadStepLabel(0), QCoreApplication::translate("MireloApp", "Cancel"), 0, steps);
        dialog->setWindowTitle(QCoreApplication::translate("MireloApp", "New"));
        dialog->setWindowModality(Qt::ApplicationModal);
        // In milliseconds. The count starts at the setValue(0) below, so that call is needed even
        // though the bar is empty.
        dialog->setMinimumDuration(300);
        dialog->setValue(0);
    }
    void advance(int step) override
    {
        // The label goes first because setValue() on a visible modal progress dialog handles
        // events itself, and the repaint should already find the new text.
        dialog->setLabelText(partReadStepLabel(step));
        dialog->setValue(step);
    }
    // Handles pending events before answering; without that neither a click on Cancel nor the
    // timer that shows the dialog would be noticed during the read.
    bool cancelled() override
    {
        // Until the dialog shows, the window must not take the user's clicks: a command could
        // start while the part is being read.
        QCoreApplication::processEvents(dialog->isVisible() ? QEventLoop::AllEvents
                                                            : QEventLoop::ExcludeUserInputEvents);
        return dialog->wasCanceled();
    }
    // After this, advance() and cancelled() must not be called until begin() has made a new
    // dialog.
    void end() override { dialog.reset(); }

private:
    std::unique_ptr<QProgressDialog> dialog;
};

} // namespace

void WindowPrompts::warn(const QString& text)
{
    QMessageBox::warning(nullptr, QCoreApplication::translate("MireloApp", "Warning"), text);
}

void WindowPrompts::inform(const QString& caption, const QString& text)
{
    QMessageBox::information(nullptr, caption, text);
}

// Closing the box or pressing Escape counts as Cancel and gives false.
bool WindowPrompts::confirm(const QString& caption, const QString& text)
{
    return QMessageBox::information(nullptr, caption, text, QMessageBox::Ok | QMessageBox::Cancel)
        == QMessageBox::Ok;
}

QString WindowPrompts::askOpenFileName(const QString& filter)
{
    return QFileDialog::getOpenFileName(nullptr, QString(), QString(), filter);
}

// Unlike the open dialog it accepts a name that does not exist yet, and by default Qt itself asks
// before an existing file is chosen.
QString WindowPrompts::askSaveFileName(const QString& filter)
{
    return QFileDialog::getSaveFileName(nullptr, QString(), QString(), filter);
}

std::optional<int> WindowPrompts::askNumber(const QString& caption, const QString& label, int value,
                                            int minimum, int maximum)
{
    // getInt() returns a number even when cancelled, so only this flag tells a cancel from an
    // answer.
    bool accepted = false;
    const int number =
        QInputDialog::getInt(nullptr, caption, label, value, minimum, maximum, 1, &accepted);
    if (!accepted)
        return std::nullopt;
    return number;
}

std::optional<double> WindowPrompts::askLength(const QString& caption, const QString& label,
                                               double value, double minimum, double maximum)
{
    QInputDialog dialog;
    // The number is read and shown with a point, as every number of the program is, whatever
    // the user's language.
    dialog.setLocale(QLocale::c());
    dialog.setInputMode(QInputDialog::DoubleInput);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(label);
    // Set before the range and the value, since those are rounded to the decimals in force. A
    // value of 12.3456 shows as 12.346, and that is also what comes back if the user accepts it
    // untouched.
    dialog.setDoubleDecimals(3);
    dialog.setDoubleRange(minimum, maximum);
    dialog.setDoubleValue(value);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.doubleValue();
}

std::optional<int> WindowPrompts::askChoice(const QString& caption, const QString& label,
                                            const QStringList& items, int current)
{
    bool accepted = false;
    const QString chosen =
        QInputDialog::getItem(nullptr, caption, label, items, current, false, &accepted);
    if (!accepted)
        return std::nullopt;
    // The list is not editable, so the text is one of the items. The index is found by text, so
    // items should differ: with "a", "b", "a", choosing the last gives 0.
    return int(items.indexOf(chosen));
}

std::optional<RgbColour> WindowPrompts::askColour()
{
    const QColor chosen = QColorDialog::getColor(QColor(0, 0, 0));
    // A cancelled colour dialog returns an invalid colour; black, the starting colour, is a valid
    // answer.
    if (!chosen.isValid())
        return std::nullopt;
    return RgbColour{chosen.red(), chosen.green(), chosen.blue()};
}

bool WindowPrompts::editMachine(MachineLimits& limits)
{
    machineDlg dialog(nullptr, nullptr, true);
    // The limits are passed by position, in the order C, A, X, Y, Z with minimum before maximum.
    // getValues() below takes the same order, so change both together.
    dialog.setValues(limits.Cmin, limits.Cmax, limits.Amin, limits.Amax, limits.Xmin, limits.Xmax,
                     limits.Ymin, limits.Ymax, limits.Zmin, limits.Zmax);
    dialog.setRapidRates(limits.rapidRates);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.getValues(limits.Cmin, limits.Cmax, limits.Amin, limits.Amax, limits.Xmin, limits.Xmax,
                     limits.Ymin, limits.Ymax, limits.Zmin, limits.Zmax);
    limits.rapidRates = dialog.rapidRates();
    return true;
}

bool WindowPrompts::editOptions(SolverOptions& options)
{
    optionDlg dialog(nullptr, nullptr, true);
    // The two modes travel as integers and are turned back into enums after the dialog closes. A
    // new option needs its value both passed in here and copied back below.
    dialog.setValues(toInt(options.method), toInt(options.criteria), options.precision,
                     options.discretisation, options.maxIter, options.maxDeviation,
                     options.orientationFactor);
    dialog.setExactAngleSteps(options.exactAngleSteps);
    dialog.setContinuousRotary(options.continuousRotary);
    dialog.setOutwardNormals(options.outwardNormals);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The dialog's radio buttons give only numbers that name a mode.
    options.method = solverMethodFromInt(dialog.method).value_or(options.method);
    // A number that names no mode would leave the caller's present choice in place.
    options.criteria = criteriaKindFromInt(dialog.criteria).value_or(options.criteria);
    options.precision = dialog.precision;
    options.discretisation = dialog.discretisation;
    options.maxIter = dialog.maxIter;
    options.maxDeviation = dialog.maxDeviation;
    options.orientationFactor = dialog.orientationFactor;
    options.exactAngleSteps = dialog.exactAngleSteps;
    options.continuousRotary = dialog.continuousRotary;
    options.outwardNormals = dialog.outwardNormals;
    return true;
}

bool WindowPrompts::editPoint(PoseValues& pose)
{
    pointDlg dialog(nullptr, nullptr, true);
    dialog.setValues(pose.px, pose.py, pose.pz, pose.ox, pose.oy, pose.oz);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Filled by position: the point's three coordinates, then the three orientation values, in the
    // same order as setValues() above.
    pose = {dialog.px, dialog.py, dialog.pz, dialog.ox, dialog.oy, dialog.oz};
    return true;
}

bool WindowPrompts::editTool(ToolSize& tool)
{
    toolDlg dialog(nullptr, nullptr, true);
    dialog.setValues(tool.diameter, tool.length);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.getValues(tool.diameter, tool.length);
    return true;
}

bool WindowPrompts::editPlacement(PartPlacement& placement, const OnTheTable& onTheTable)
{
    placementDlg dialog(nullptr, nullptr, true);
    dialog.setValues(placement.x, placement.y, placement.z, placement.cDeg);
    // The dialog supplies the angle and wants only the three coordinates back, so the placement's
    // own angle is dropped. An empty result is passed on as empty. Capturing by reference works
    // because the dialog lives only within this call.
    dialog.setOnTheTable([&onTheTable](double cDeg) -> std::optional<std::array<double, 3>> {
        const std::optional<PartPlacement> onTable = onTheTable(cDeg);
        if (!onTable)
            return std::nullopt;
        return std::array<double, 3>{onTable->x, onTable->y, onTable->z};
    });
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.getValues(placement.x, placement.y, placement.z, placement.cDeg);
    return true;
}

std::unique_ptr<ComputeProgress> WindowPrompts::showProgress(KorlanPath& path)
{
    return std::make_unique<ComputeProgressDialog>(path);
}

std::unique_ptr<PartReadProgress> WindowPrompts::showPartReadProgress()
{
    // No dialog exists yet; begin() makes it, so a read that stops before that shows nothing.
    return std::make_unique<PartReadProgressDialog>();
}
