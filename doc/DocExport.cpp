// Exporting the joint rows as a G-code program, the same program as `mirelo --batch --gcode`.
#include "MireloDoc.h"

#include "CollisionText.h"
#include "GCodeRun.h"
#include "UserPrompts.h"

#include "FileAccess.h"

#include <QFileInfo>
#include <QStringList>

// Each step can end the export, and the file is touched only by the last: the checks come first,
// then the question about faults, the feed mode and the file name.
void MireloDoc::slotExportGCode()
{
    if (refusedWhileComputing())
        return;
    if (!computed || !path.jointCoordinates) {
        warn(QStringLiteral("Compute simulation first !"));
        return;
    }
    const std::vector<JointRow>& rows = *path.jointCoordinates;
    const TravelLimits limits = checkedMachine(machine).limits;
    GCodeMotion motion;
    // Rows outside the travel, or rows at which the machine collides, may still be written
    // when the user says so; others never.
    QStringList faults;
    // The last argument lets rows outside the travel through. A refusal that remains with true
    // cannot be waived and ends the export; one that disappears becomes a fault the user may
    // accept.
    if (const std::optional<QString> refusal = gcodeRefusal(rows, limits, motion, false)) {
        if (gcodeRefusal(rows, limits, motion, true)) {
            warn(QStringLiteral("The G-code program cannot be written:\n%1 !").arg(*refusal));
            return;
        }
        faults << *refusal;
    }
    // The collisions are those the document's check already holds; nothing is checked again here.
    if (check.collisions.collides())
        faults << QStringLiteral("it collides: %1").arg(collisionSummary(check.collisions));
    if (!faults.isEmpty()
        && !prompts->confirm(QStringLiteral("Warning"),
                             QStringLiteral("The machine cannot run this program:\n%1 !\n"
                                            "Write it anyway?")
                                 .arg(faults.join(QLatin1Char('\n')))))
        return;
    const QStringList feedModes{tr("Feed per minute (G94)"), tr("Inverse time (G93)")};
    const std::optional<int> feedMode =
        prompts->askChoice(tr("Export G-code"), tr("Feed"), feedModes,
                           programFeedMode == GCodeFeedMode::InverseTime ? 1 : 0);
    // Tests for an answer, not its value: index 0 (G94) is a valid choice.
    if (!feedMode)
        return;
    // Kept in the document before the file name is asked, so the choice outlasts a cancelled save
    // and also serves the run time estimate of slotCompute.
    programFeedMode = *feedMode == 1 ? GCodeFeedMode::InverseTime : GCodeFeedMode::PerMinute;
    motion.feedMode = programFeedMode;
    const QString fileName = prompts->askSaveFileName(QStringLiteral("G-code (*.ngc)"));
    if (fileName.isEmpty())
        return;
    // Rows with program lines came from an opened G-code file, so their header is made from that
    // program's name instead of the path.
    const GCodeHeader header = checkedRowLines().empty()
        ? gcodeHeaderFor(path, machine, geomFileName, QString())
        : gcodeHeaderForProgram(machine, geomFileName, programFileName);
    const ProgramPlan plan = programPlanFor(path, machine, motion, settingsForRows());
    // An empty result means success; otherwise the device's error text marks the save as failed.
    const SaveProblem problem = saveWhole(fileName, [&](QIODevice& device) -> SaveProblem {
        if (writeGCode(device, header, rows, limits, motion, plan.plan()))
            return std::nullopt;
        return device.errorString();
    });
    if (problem) {
        warn(QStringLiteral("Cannot write the file\n%1 !").arg(fileName));
        return;
    }
    // Uses the same rows, limits, motion and plan as the writer, so the estimate is for the
    // program just written.
    const double minutes = programMinutes(rows, limits, motion, plan.plan(), machine.rapidRates);
    emit programExported(tr("G-code written to %1: estimated run time %2")
                             .arg(QFileInfo(fileName).fileName(), runTimeText(minutes)));
}
