#pragma once

#include "BatchOptions.h"
#include "PartReadProgress.h"
#include "UserPrompts.h"

#include <QStringList>

// The document's questions answered from a batch command line: the options, tool and
// placement dialogs take the flags' values, every other question is cancelled, and warnings are
// kept for the run to report. Progress goes to the error stream when it is a terminal.
class BatchPrompts final : public UserPrompts
{
public:
    explicit BatchPrompts(const BatchOptions& flagValues) : options(flagValues) {}

    // The warnings given so far, in order.
    const QStringList& warnings() const { return given; }

    void warn(const QString& text) override;
    void inform(const QString& caption, const QString& text) override;
    bool confirm(const QString& caption, const QString& text) override;
    QString askOpenFileName(const QString& filter) override;
    QString askSaveFileName(const QString& filter) override;
    std::optional<int> askNumber(const QString& caption, const QString& label, int value,
                                 int minimum, int maximum) override;
    std::optional<double> askLength(const QString& caption, const QString& label, double value,
                                    double minimum, double maximum) override;
    std::optional<int> askChoice(const QString& caption, const QString& label,
                                 const QStringList& items, int current) override;
    std::optional<RgbColour> askColour() override;
    bool editMachine(MachineLimits& limits) override;
    bool editOptions(SolverOptions& values) override;
    bool editPoint(PoseValues& pose) override;
    bool editTool(ToolSize& tool) override;
    bool editPlacement(PartPlacement& placement, const OnTheTable& onTheTable) override;
    std::unique_ptr<ComputeProgress> showProgress(KorlanPath& path) override;
    // The part is read in silence: a batch run reports only its own progress.
    std::unique_ptr<PartReadProgress> showPartReadProgress() override { return nullptr; }

private:
    const BatchOptions& options;
    QStringList given;
};
