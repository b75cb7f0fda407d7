#pragma once

#include "GCode.h"
#include "PathModes.h"
#include "SimulationRecord.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

// What one `mirelo --batch` run is asked to do, as read from its command line. Settings not
// given keep the values the window starts with.
struct BatchOptions
{
    QString partFile;
    // An RS274/NGC program whose moves make the joint rows, in place of a path on the part;
    // the part is then optional (the workpiece is left out of the checks without it).
    QString programFile;
    // The step between the rows of the program's feed moves (mm); 0 gives its end points alone.
    double stepMm = 0.0;
    bool listFaces = false;
    int face = 0;           // 1-based, in the order the kernel's explorer visits the faces
    std::vector<int> edges; // 1-based on the face's outer wire; empty: the whole outer wire

    std::optional<SolverMethod> method;
    std::optional<int> discretisation;
    std::optional<double> precision;
    std::optional<unsigned int> maxIter;
    std::optional<CriteriaKind> criteria;
    std::optional<double> toolLength;
    std::optional<double> toolDiameter;
    bool exactAngleSteps = false;
    bool continuousRotary = false;
    bool outwardNormals = false;
    QString settingsFile;
    // Where the part sits on the C table; without either flag, where the settings file puts
    // it, or where its own coordinates do. On the table, the part keeps the turn of `place`.
    std::optional<PartPlacement> place;
    bool placeOnTable = false;

    QString jointsFile;
    QString pointsFile;
    QString gcodeFile;
    QString simFile;
    std::optional<double> feed;
    std::optional<double> safeHeight;
    GCodeFeedMode feedMode = GCodeFeedMode::PerMinute;
    bool force = false;
    bool check = false;
    // Lets the computation's traces through to the error stream.
    bool trace = false;
};

// What the command line asks for besides a run.
enum class BatchRequest { Help, Version };

// Reads the arguments (the program's name first); a one-line message naming the flag at fault
// when they cannot be read.
struct BatchArgumentError
{
    QString message;
};
std::variant<BatchOptions, BatchRequest, BatchArgumentError> parseBatchArguments(
    const QStringList& arguments);

// The text of --help: every flag with what it does.
QString batchHelpText();
