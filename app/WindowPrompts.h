#pragma once

#include "UserPrompts.h"

// The document's questions as the window asks them: Qt's message boxes, file, number and
// colour dialogs, the edit dialogs and the progress dialogs. Every one opens without a
// parent, so it shows even while the main window is busy.
class WindowPrompts final : public UserPrompts
{
public:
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
    bool editOptions(SolverOptions& options) override;
    bool editPoint(PoseValues& pose) override;
    bool editTool(ToolSize& tool) override;
    bool editPlacement(PartPlacement& placement, const OnTheTable& onTheTable) override;

    std::unique_ptr<ComputeProgress> showProgress(KorlanPath& path) override;
    std::unique_ptr<PartReadProgress> showPartReadProgress() override;
};
