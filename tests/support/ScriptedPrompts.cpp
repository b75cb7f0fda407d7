/*
 * Stands in for the user: a question is first recorded in the questions list, then answered from
 * the front of the deque for its kind. The decks are independent, so a test fills them without
 * regard to how kinds interleave. Edit answers are functions that change the caller's values in
 * place. The two progress objects take no answer from a deque; they refer back to the prompts and
 * read the test's hooks while the run goes on.
 */
#include "ScriptedPrompts.h"

#include "ComputeProgress.h"
#include "PartReadProgress.h"

namespace {

// The next answer of a script, or the cancelled one when the script has run out.
template <class Answer> Answer next(std::deque<Answer>& script, Answer cancelled)
{
    // A scripted answer can itself be a cancel: with numbers holding an empty optional and then 5,
    // the first question is cancelled and the second gets 5.
    if (script.empty())
        return cancelled;
    Answer answer = std::move(script.front());
    script.pop_front();
    return answer;
}

// Hands the edited values to the script's next edit answer; cancelled when there is none.
template <class Values> bool edit(std::deque<std::function<bool(Values&)>>& script, Values& values)
{
    // The answer has left the deque before it runs, so a question of the same kind asked from
    // inside it takes the following one.
    const auto answer = next(script, std::function<bool(Values&)>());
    // An empty function tests false, which keeps it from being called and throwing
    // std::bad_function_call.
    return answer && answer(values);
}

// A progress that calls the script's duringProgress before each point.
class ScriptedProgress final : public ComputeProgress
{
public:
    // Both objects are held by reference and must outlive the progress, which the caller of
    // showProgress owns.
    ScriptedProgress(const ScriptedPrompts& script, KorlanPath& shownPath)
        : prompts(script)
        , path(shownPath)
    {}
    void begin(int) override {}
    void advance(int step) override
    {
        if (prompts.duringProgress)
            prompts.duringProgress(path, step);
    }
    void end() override {}

private:
    const ScriptedPrompts& prompts;
    KorlanPath& path;
};

// A part read's progress that records its steps and cancels where the script says.
class ScriptedPartReadProgress final : public PartReadProgress
{
public:
    explicit ScriptedPartReadProgress(ScriptedPrompts& script) : prompts(script) {}
    void begin(int) override {}
    void advance(int step) override
    {
        // The step is noted for cancelled() and also appended to the prompts' list, which is
        // shared by successive reads: their steps follow one another there.
        reached = step;
        prompts.partReadSteps.push_back(step);
    }
    bool cancelled() override
    {
        // With the cancel set at step 2, steps 0 and 1 go on and 2 or higher cancels; the
        // comparison also catches a reader that skips the exact step. As reached starts at -1, a
        // cancel at step 0 waits for the first advance.
        return prompts.cancelPartReadAtStep && reached >= *prompts.cancelPartReadAtStep;
    }
    void end() override {}

private:
    ScriptedPrompts& prompts;
    int reached = -1;
};

} // namespace

QStringList ScriptedPrompts::summary() const
{
    QStringList lines;
    // A question recorded without text, such as an edit, gives a line ending in a colon and a
    // space.
    for (const Question& question : questions)
        lines << question.caption + QStringLiteral(": ") + question.text;
    return lines;
}

QStringList ScriptedPrompts::warnings() const
{
    QStringList texts;
    for (const Question& question : questions)
        if (question.ask == Ask::Warn)
            texts << question.text;
    return texts;
}

void ScriptedPrompts::warn(const QString& text)
{
    // Recorded before the hook runs, so the hook finds this warning in asked(), and questions it
    // triggers are listed after it.
    questions.push_back({Ask::Warn, QStringLiteral("Warning"), text});
    if (duringWarning)
        duringWarning(text);
}

void ScriptedPrompts::inform(const QString& caption, const QString& text)
{
    questions.push_back({Ask::Inform, caption, text});
}

bool ScriptedPrompts::confirm(const QString& caption, const QString& text)
{
    questions.push_back({Ask::Confirm, caption, text});
    return next(confirmations, false);
}

QString ScriptedPrompts::askOpenFileName(const QString& filter)
{
    questions.push_back({Ask::OpenFileName, QStringLiteral("Open file"), filter});
    return next(openFileNames, QString());
}

QString ScriptedPrompts::askSaveFileName(const QString& filter)
{
    questions.push_back({Ask::SaveFileName, QStringLiteral("Save file"), filter});
    return next(saveFileNames, QString());
}

std::optional<int> ScriptedPrompts::askNumber(const QString& caption, const QString& label,
                                              int value, int minimum, int maximum)
{
    // A label "Points" with value 10 between 1 and 100 is recorded as "Points = 10 in [1, 100]".
    // The scripted number is returned as it stands, without comparing it to the range.
    questions.push_back(
        {Ask::Number, caption,
         QStringLiteral("%1 = %2 in [%3, %4]").arg(label).arg(value).arg(minimum).arg(maximum)});
    return next(numbers, std::optional<int>());
}

std::optional<double> ScriptedPrompts::askLength(const QString& caption, const QString& label,
                                                 double value, double minimum, double maximum)
{
    // The numbers are written with QString's default six significant digits: 12.3456789 is
    // recorded as 12.3457.
    questions.push_back(
        {Ask::Length, caption,
         QStringLiteral("%1 = %2 in [%3, %4]").arg(label).arg(value).arg(minimum).arg(maximum)});
    return next(lengths, std::optional<double>());
}

std::optional<int> ScriptedPrompts::askChoice(const QString& caption, const QString& label,
                                              const QStringList& items, int current)
{
    // For items Up and Down with current 1, the text is "Side = Down of Up, Down" under the label
    // "Side". An index outside the list gives an empty item, because value() checks the range
    // where operator[] would not.
    questions.push_back({Ask::Choice, caption,
                         QStringLiteral("%1 = %2 of %3")
                             .arg(label, items.value(current), items.join(QStringLiteral(", ")))});
    return next(choices, std::optional<int>());
}

std::optional<RgbColour> ScriptedPrompts::askColour()
{
    questions.push_back({Ask::Colour, QStringLiteral("Colour"), QString()});
    return next(colours, std::optional<RgbColour>());
}

bool ScriptedPrompts::editMachine(MachineLimits& limits)
{
    questions.push_back({Ask::EditMachine, QStringLiteral("Machine"), QString()});
    return edit(machineEdits, limits);
}

bool ScriptedPrompts::editOptions(SolverOptions& options)
{
    questions.push_back({Ask::EditOptions, QStringLiteral("Options"), QString()});
    return edit(optionEdits, options);
}

bool ScriptedPrompts::editPoint(PoseValues& pose)
{
    questions.push_back({Ask::EditPoint, QStringLiteral("Point"), QString()});
    return edit(pointEdits, pose);
}

bool ScriptedPrompts::editTool(ToolSize& tool)
{
    questions.push_back({Ask::EditTool, QStringLiteral("Tool"), QString()});
    return edit(toolEdits, tool);
}

bool ScriptedPrompts::editPlacement(PartPlacement& placement, const OnTheTable& onTheTable)
{
    questions.push_back({Ask::EditPlacement, QStringLiteral("Placement"), QString()});
    // This answer takes a second argument and so does not fit edit(); the same take, test and call
    // are written out here.
    const auto answer =
        next(placementEdits, std::function<bool(PartPlacement&, const OnTheTable&)>());
    return answer && answer(placement, onTheTable);
}

std::unique_ptr<ComputeProgress> ScriptedPrompts::showProgress(KorlanPath& path)
{
    questions.push_back({Ask::Progress, QStringLiteral("Progress"), QString()});
    return std::make_unique<ScriptedProgress>(*this, path);
}

std::unique_ptr<PartReadProgress> ScriptedPrompts::showPartReadProgress()
{
    questions.push_back({Ask::PartReadProgress, QStringLiteral("Part read progress"), QString()});
    return std::make_unique<ScriptedPartReadProgress>(*this);
}
