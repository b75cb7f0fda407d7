#pragma once

#include "UserPrompts.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

// Answers the document's questions from a script the test sets, and records every question
// asked with its texts. A question the script holds no answer for is cancelled.
class ScriptedPrompts final : public UserPrompts
{
public:
    enum class Ask {
        Warn,
        Inform,
        Confirm,
        OpenFileName,
        SaveFileName,
        Number,
        Length,
        Choice,
        Colour,
        EditMachine,
        EditOptions,
        EditPoint,
        EditTool,
        EditPlacement,
        Progress,
        PartReadProgress,
    };
    // What was asked. Questions with no caption of their own carry their kind's name ("Open
    // file", "Options"...); a file question's text is its filter, a number's its label and range.
    struct Question
    {
        Ask ask;
        QString caption;
        QString text;
    };

    // The answers, taken in order, one for each question of their kind.
    std::deque<bool> confirmations;
    std::deque<QString> openFileNames;
    std::deque<QString> saveFileNames;
    std::deque<std::optional<int>> numbers;
    std::deque<std::optional<double>> lengths;
    std::deque<std::optional<int>> choices; // an item's index
    std::deque<std::optional<RgbColour>> colours;
    // An edit answer sees the values the dialog starts at and changes them; false cancels.
    std::deque<std::function<bool(MachineLimits&)>> machineEdits;
    std::deque<std::function<bool(SolverOptions&)>> optionEdits;
    std::deque<std::function<bool(PoseValues&)>> pointEdits;
    std::deque<std::function<bool(ToolSize&)>> toolEdits;
    // A placement answer may press "On the table" by calling the function it is handed.
    std::deque<std::function<bool(PartPlacement&, const OnTheTable&)>> placementEdits;
    // Runs before each point of a run that shows its progress, as a user acts while the
    // progress dialog is up (for instance path.slotCancel() for its Cancel button).
    std::function<void(KorlanPath& path, int step)> duringProgress;
    // Runs while a warning is open, as the event loop goes on under a modal box.
    std::function<void(const QString& text)> duringWarning;
    // When set, a part read's progress answers Cancel once the reader has begun this step.
    std::optional<int> cancelPartReadAtStep;
    // The steps every part read's progress was told, in order.
    std::vector<int> partReadSteps;

    const std::vector<Question>& asked() const { return questions; }
    // "caption: text" for every question asked, in order.
    QStringList summary() const;
    // The texts of the warnings shown, in order.
    QStringList warnings() const;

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

private:
    std::vector<Question> questions;
};
