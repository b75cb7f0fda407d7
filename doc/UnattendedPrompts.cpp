/*
 * Answers prompts without a user: messages go to std::cerr, and questions get a refusal or no
 * value at once. A single stateless object does this, handed out by reference as the UserPrompts
 * interface.
 */
#include "UnattendedPrompts.h"

#include "ComputeProgress.h"
#include "PartReadProgress.h"
#include "UserPrompts.h"

#include <iostream>

namespace {

// Never blocks and keeps nothing: one instance serves every document.
class UnattendedPrompts final : public UserPrompts
{
public:
    void warn(const QString& text) override
    {
        std::cerr << "Warning: " << text.toStdString() << std::endl;
    }
    void inform(const QString& caption, const QString& text) override
    {
        std::cerr << caption.toStdString() << ": " << text.toStdString() << std::endl;
    }
    bool confirm(const QString&, const QString&) override { return false; }
    QString askOpenFileName(const QString&) override { return {}; }
    QString askSaveFileName(const QString&) override { return {}; }
    // The numbers passed in are ignored: the answer is no value, not a default taken from them.
    std::optional<int> askNumber(const QString&, const QString&, int, int, int) override
    {
        return std::nullopt;
    }
    std::optional<double> askLength(const QString&, const QString&, double, double, double) override
    {
        return std::nullopt;
    }
    std::optional<int> askChoice(const QString&, const QString&, const QStringList&, int) override
    {
        return std::nullopt;
    }
    std::optional<RgbColour> askColour() override { return std::nullopt; }
    // Returns false without touching the limits, so the caller's values stay as they were; the
    // edit methods below do the same.
    bool editMachine(MachineLimits&) override { return false; }
    bool editOptions(SolverOptions&) override { return false; }
    bool editPoint(PoseValues&) override { return false; }
    bool editTool(ToolSize&) override { return false; }
    bool editPlacement(PartPlacement&, const OnTheTable&) override { return false; }
    // No one to show it to, nor to press Cancel: the run goes on unwatched.
    std::unique_ptr<ComputeProgress> showProgress(KorlanPath&) override { return nullptr; }
    // Null here as well: a caller has to test the pointer before using it.
    std::unique_ptr<PartReadProgress> showPartReadProgress() override { return nullptr; }
};

} // namespace

UserPrompts& unattendedPrompts()
{
    // Built on the first call and kept until the program ends, so callers hold a reference and
    // must not delete it.
    static UnattendedPrompts prompts;
    return prompts;
}
