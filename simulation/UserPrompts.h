#pragma once

#include "PathModes.h"
#include "RapidRates.h"
#include "SimulationRecord.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ComputeProgress;
class KorlanPath;
class PartReadProgress;

// The values of the machine dialog: the ten travel limits (C and A in degrees, X, Y, Z in mm)
// and the joints' rapid rates.
struct MachineLimits
{
    double Cmin, Cmax, Amin, Amax, Xmin, Xmax, Ymin, Ymax, Zmin, Zmax;
    RapidRates rapidRates = defaultRapidRates;
};

// The values of the options dialog.
struct SolverOptions
{
    SolverMethod method;
    CriteriaKind criteria;
    double precision;
    int discretisation;
    unsigned int maxIter;
    double maxDeviation;      // degrees
    double orientationFactor; // 0..1
    bool exactAngleSteps;     // methods 1 and 2 add their angular steps in degrees
    bool continuousRotary;    // every method's rows turn C the short way
    bool outwardNormals;      // the poses on the edges take the face's normal out of the material
};

// A point (mm) and an orientation vector as typed: the orientation need not be unit nor valid.
struct PoseValues
{
    double px, py, pz;
    double ox, oy, oz;
};

// The tool's diameter and length (mm) as typed.
struct ToolSize
{
    double diameter, length;
};

// A colour chosen by the user, sRGB components 0..255.
struct RgbColour
{
    int red, green, blue;
};

// What the placement dialog's "On the table" gives for the turn typed (degrees): the placement
// with that turn that stands the part on the C table, or none when the part has no extent.
using OnTheTable = std::function<std::optional<PartPlacement>(double cDeg)>;

// Everything the document asks of the person at the screen. The window answers with the
// program's dialogs and message boxes; tests answer with a script and check what was asked.
// Each ask returns no value (or an empty name, or false) when the user cancelled.
class UserPrompts
{
public:
    virtual ~UserPrompts() = default;

    // A modal warning captioned "Warning".
    virtual void warn(const QString& text) = 0;
    // A modal information box with its own caption.
    virtual void inform(const QString& caption, const QString& text) = 0;
    // An Ok / Cancel question; true only for Ok.
    virtual bool confirm(const QString& caption, const QString& text) = 0;
    // A file to read or to write, with the file dialog's filter ("File (*.sim)").
    virtual QString askOpenFileName(const QString& filter) = 0;
    virtual QString askSaveFileName(const QString& filter) = 0;
    // A whole number within [minimum, maximum], starting at value.
    virtual std::optional<int> askNumber(const QString& caption, const QString& label, int value,
                                         int minimum, int maximum) = 0;
    // A length in mm within [minimum, maximum], starting at value, typed with a decimal point.
    virtual std::optional<double> askLength(const QString& caption, const QString& label,
                                            double value, double minimum, double maximum) = 0;
    // One of `items` by its index, the list starting at `current`.
    virtual std::optional<int> askChoice(const QString& caption, const QString& label,
                                         const QStringList& items, int current) = 0;
    // A colour, the dialog starting at black.
    virtual std::optional<RgbColour> askColour() = 0;

    // The edit dialogs: each starts at the given values and, when accepted, returns
    // true with the values the user left in it.
    virtual bool editMachine(MachineLimits& limits) = 0;
    virtual bool editOptions(SolverOptions& options) = 0;
    virtual bool editPoint(PoseValues& pose) = 0;
    virtual bool editTool(ToolSize& tool) = 0;
    // The part's placement: its translation (mm) and its turn about the C axis (degrees).
    virtual bool editPlacement(PartPlacement& placement, const OnTheTable& onTheTable) = 0;

    // Shows a long run's progress; its Cancel calls the path's slotCancel().
    virtual std::unique_ptr<ComputeProgress> showProgress(KorlanPath& path) = 0;
    // Shows the progress of reading a part file, with a Cancel; null when no one watches.
    virtual std::unique_ptr<PartReadProgress> showPartReadProgress() = 0;
};
