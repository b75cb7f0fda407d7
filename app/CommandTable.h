#pragma once

#include <cstddef>
#include <span>

// The program's commands, named after what they do, in the order the table lists them.
enum class CommandId {
    NewFile,
    OpenFile,
    OpenGCode,
    SaveFile,
    SaveFileAs,
    ExportGCode,
    Exit,
    ToggleToolBar,
    ToggleCascadeToolBar,
    ToggleAnimationToolBar,
    ToggleStatusBar,
    About,
    ZoomAll,
    DynamicZoom,
    Pan,
    FrontView,
    TopView,
    LeftView,
    BackView,
    RightView,
    BottomView,
    RotateView,
    ResetView,
    Color,
    Shading,
    Wireframe,
    HlrOff,
    HlrOn,
    SelectVertices,
    SelectEdges,
    SelectFaces,
    SelectNeutral,
    Compute,
    NumberOfIterations,
    Options,
    Delay,
    OpenJointCoordinatesFile,
    SaveJointCoordinatesFile,
    CheckPath,
    PlotJoints,
    PathFromOuterWire,
    CustomPath,
    SaveCartesianPointsFile,
    ShowPath,
    HidePath,
    ReachFirstPoint,
    EditFirstPoint,
    ReachLastPoint,
    EditLastPoint,
    EditMachine,
    MeanJointCoordinates,
    PlacePart,
    EditTool,
    StopAnimation,
    PlayForward,
    PlayReverse,
    StepForward,
    StepReverse,
    FirstStep,
    LastStep,
};

// The command's place in the table.
constexpr std::size_t indexOf(CommandId id)
{
    return static_cast<std::size_t>(id);
}

// Which object a command is connected to.
enum class CommandReceiver { Window, View, Document };

// One user command: its texts, accelerator, image, kind and the slot it runs.
struct CommandSpec
{
    CommandId id;
    const char* text;
    const char* menuText; // nullptr: menus show the text
    const char* accelerator;
    const char* image; // file under ./icons/, or one of the built-in names "new", "open", "save"
    bool toggle;
    const char* statusTip;
    const char* whatsThis;
    CommandReceiver receiver;
    const char* slot; // normalised signature, e.g. "slotFileNew()"
};

// The program's commands in the order they are built, the one of `id` at indexOf(id).
std::span<const CommandSpec> commandTable();
