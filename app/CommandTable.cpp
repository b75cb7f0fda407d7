/*
 * Holds the application's commands as one constant table, a row for each command id with its
 * texts, icon name, on/off flag, receiver and slot signature. The rows stand in the order of the
 * ids, so a row is found by indexing with indexOf(id) instead of searching. The compiler checks
 * that order and the row count, and a misplaced row stops the build. Callers reach the table
 * through a read-only span; nothing here translates a text, connects a slot or changes at run
 * time.
 */
#include "CommandTable.h"

#include <QtGlobal>

#include <iterator>

// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for Qt's translation tools,
// which keeps the table a compile-time constant. Whoever shows a text must translate it at run
// time with the same context, "MireloApp", or it stays in English. Icon names and slot signatures
// stay outside T, since they must be the same in every language. The macro comes after the
// includes so that it cannot rewrite a T( in a header.
#define T(text) QT_TRANSLATE_NOOP("MireloApp", text)

namespace {
// Short names that keep the rows narrow. A row's receiver belongs with the slot signature after
// it: moving a slot to another class means changing both.
constexpr CommandReceiver W = CommandReceiver::Window;
constexpr CommandReceiver V = CommandReceiver::View;
constexpr CommandReceiver D = CommandReceiver::Document;

using enum CommandId;

// Fields are filled by position, and several neighbours are strings, so two swapped texts still
// compile. SaveFile, for example, gives its name, "&Save" with the mnemonic mark, the shortcut
// Ctrl+S, the icon "save", false, a short and a long description, then the window and its slot. A
// nullptr leaves a text out: OpenFile has no shortcut, ZoomAll no long description. The flag is
// true just where the slot takes a bool, as in "slotViewToolBar(bool)". Slot signatures are plain
// strings here, so the table compiles even with a misspelt one.
constexpr CommandSpec commands[] = {
    {NewFile, T("New File"), T("&New"), T("Ctrl+N"), "new", false, T("Creates a new document"),
     T("New File\n\nCreates a new document"), W, "slotFileNew()"},
    {OpenFile, T("Open File"), T("&Open..."), nullptr, "open", false, T("Opens an existing document"),
     T("Open File\n\nOpens an existing document"), W, "slotFileOpen()"},
    {SaveFile, T("Save File"), T("&Save"), T("Ctrl+S"), "save", false, T("Saves the actual document"),
     T("Save File.\n\nSaves the actual document"), W, "slotFileSave()"},
    {SaveFileAs, T("Save File As"), T("Save &as..."), nullptr, nullptr, false,
     T("Saves the actual document under a new filename"),
     T("Save As\n\nSaves the actual document under a new filename"), W, "slotFileSaveAs()"},
    {ExportGCode, T("Export G-code"), T("Export G-code..."), nullptr, nullptr, false,
     T("Writes the joint rows as a G-code program"), nullptr, D, "slotExportGCode()"},
    {Exit, T("Exit"), T("E&xit"), T("Ctrl+Q"), nullptr, false, T("Quits the application"),
     T("Exit\n\nQuits the application"), W, "slotFileQuit()"},
    {ToggleToolBar, T("Toolbar"), T("Tool&bar"), nullptr, nullptr, true, T("Enables/disables the toolbar"),
     T("Toolbar\n\nEnables/disables the toolbar"), W, "slotViewToolBar(bool)"},
    {ToggleCascadeToolBar, T("Cascade Toolbar"), nullptr, nullptr, nullptr, true,
     T("Enables/disables the Cascade toolbar"), nullptr, W, "slotViewCasToolBar(bool)"},
    {ToggleAnimationToolBar, T("Animation Toolbar"), nullptr, nullptr, nullptr, true,
     T("Enables/disables the animation toolbar"), nullptr, W, "slotViewAnimToolBar(bool)"},
    {ToggleStatusBar, T("Statusbar"), T("&Statusbar"), nullptr, nullptr, true, T("Enables/disables the statusbar"),
     T("Statusbar\n\nEnables/disables the statusbar"), W, "slotViewStatusBar(bool)"},
    {About, T("About"), T("&About..."), nullptr, nullptr, false, T("About the application"),
     T("About\n\nAbout the application"), W, "slotHelpAbout()"},
    {ZoomAll, T("Zoom All"), nullptr, nullptr, "zoomall.xpm", false, T("Zoom All"), nullptr, V, "slotCasZoomAll()"},
    {DynamicZoom, T("Dynamic zoom"), nullptr, nullptr, "zoomprog.xpm", false, T("Dynamic zoom"), nullptr, V, "slotCasDynZoom()"},
    {Pan, T("Pan"), nullptr, nullptr, "pan.xpm", false, T("Pan"), nullptr, V, "slotCasPan()"},
    {FrontView, T("Front View"), nullptr, nullptr, "front.xpm", false, T("Front View"), nullptr, V, "slotCasFront()"},
    {TopView, T("Top View"), nullptr, nullptr, "top.xpm", false, T("Top View"), nullptr, V, "slotCasTop()"},
    {LeftView, T("Left View"), nullptr, nullptr, "left.xpm", false, T("Left View"), nullptr, V, "slotCasLeft()"},
    {BackView, T("Back View"), nullptr, nullptr, "back.xpm", false, T("Back View"), nullptr, V, "slotCasBack()"},
    {RightView, T("Right View"), nullptr, nullptr, "right.xpm", false, T("Right View"), nullptr, V, "slotCasRight()"},
    {BottomView, T("Bottom View"), nullptr, nullptr, "bottom.xpm", false, T("Bottom View"), nullptr, V, "slotCasBottom()"},
    {RotateView, T("Rotate View"), nullptr, nullptr, "rotate.xpm", false, T("Rotate View"), nullptr, V, "slotCasRotate()"},
    {ResetView, T("Reset View"), nullptr, nullptr, "reset.xpm", false, T("Reset View"), nullptr, V, "slotCasReset()"},
    {Color, T("Color"), nullptr, nullptr, "color.xpm", false, T("Color"), nullptr, D, "slotCasColor()"},
    {Shading, T("Shading"), nullptr, nullptr, "shading.xpm", false, T("Shading"), nullptr, D, "slotCasShading()"},
    {Wireframe, T("Wireframe"), nullptr, nullptr, "wireframe.xpm", false, T("Wireframe"), nullptr, D, "slotCasWireframe()"},
    {HlrOff, T("Hlr off"), nullptr, nullptr, "hlroff.xpm", false, T("Hlr off"), nullptr, V, "slotCasHlrOff()"},
    {HlrOn, T("Hlr on"), nullptr, nullptr, "hlron.xpm", false, T("Hlr on"), nullptr, V, "slotCasHlrOn()"},
    {SelectVertices, T("Vertices"), nullptr, nullptr, "vertices.xpm", false, T("Vertices"), nullptr, D, "slotVertexSelection()"},
    {SelectEdges, T("Edges"), nullptr, nullptr, "edges.xpm", false, T("Edges"), nullptr, D, "slotEdgeSelection()"},
    {SelectFaces, T("Faces"), nullptr, nullptr, "faces.xpm", false, T("Faces"), nullptr, D, "slotFaceSelection()"},
    {SelectNeutral, T("Neutral"), nullptr, nullptr, "neutral.xpm", false, T("Neutral"), nullptr, D, "slotNeutral()"},
    {Compute, T("Compute"), nullptr, nullptr, nullptr, false,
     T("Compute the joint coordinate along the selected path"), nullptr, D, "slotCompute()"},
    {NumberOfIterations, T("Number of iterations"), nullptr, nullptr, nullptr, false, T("Number of iterations"), nullptr, D, "slotIteration()"},
    {Options, T("Options"), nullptr, nullptr, nullptr, false, T("Simulation options"), nullptr, D, "slotOptions()"},
    {Delay, T("Delay"), nullptr, nullptr, nullptr, false, T("Animation delay"), nullptr, D, "slotDelay()"},
    {OpenJointCoordinatesFile, T("Open a joint coordinates file"), nullptr, nullptr, nullptr, false,
     T("Open a joint coordinates file"), nullptr, D, "slotOpenJointCoordinatesFile()"},
    {SaveJointCoordinatesFile, T("Save a joint coordinates file"), nullptr, nullptr, nullptr, false,
     T("Save a joint coordinates file"), nullptr, D, "slotSaveJointCoordinatesFile()"},
    {PathFromOuterWire, T("Path from the outer wire of a face"), nullptr, nullptr, nullptr, false,
     T("Path from the outer wire of a face - Select a face"), nullptr, D, "slotPathOuterWire()"},
    {CustomPath, T("Custom path from one face some of its edges"), nullptr, nullptr, nullptr, false,
     T("Custom Path - select a face, then edges that form the path"), nullptr, D, "slotPathCustomPath()"},
    {SaveCartesianPointsFile, T("Save a cartesian points (path) file"), nullptr, nullptr, nullptr, false,
     T("Save a cartesian points (path) file"), nullptr, D, "slotSaveCartesianPointsFile()"},
    {ShowPath, T("Show path"), nullptr, nullptr, nullptr, false, T("Show path"), nullptr, D, "slotShowCartesianDrawing()"},
    {HidePath, T("Hide path"), nullptr, nullptr, nullptr, false, T("Hide path"), nullptr, D, "slotHideCartesianDrawing()"},
    {ReachFirstPoint, T("Reach first point"), nullptr, nullptr, nullptr, false, T("Reach first point"), nullptr, D, "slotReachFirstPoint()"},
    {EditFirstPoint, T("Edit first point"), nullptr, nullptr, nullptr, false, T("Edit first point"), nullptr, D, "slotEditFirstPoint()"},
    {ReachLastPoint, T("Reach last point"), nullptr, nullptr, nullptr, false, T("Reach last point"), nullptr, D, "slotReachLastPoint()"},
    {EditLastPoint, T("Edit last point"), nullptr, nullptr, nullptr, false, T("Edit last point"), nullptr, D, "slotEditLastPoint()"},
    {EditMachine, T("Edit the machine"), nullptr, nullptr, nullptr, false, T("Edit the machine"), nullptr, D, "slotEditMachine()"},
    {MeanJointCoordinates, T("Mean joint coordinates"), nullptr, nullptr, nullptr, false, T("Mean joint coordinates"), nullptr, D, "slotMeanMachine()"},
    {EditTool, T("Edit the tool"), nullptr, nullptr, nullptr, false, T("Edit the tool"), nullptr, D, "slotEditTool()"},
    {StopAnimation, T("Stops the animation"), nullptr, nullptr, "animStop.xpm", false, T("Stops the animation"), nullptr, D, "slotAnimStop()"},
    {PlayForward, T("Play forward"), nullptr, nullptr, "animPlayForward.xpm", false, T("Play forward"), nullptr, D, "slotAnimPlayForward()"},
    {PlayReverse, T("Play reverse"), nullptr, nullptr, "animPlayReverse.xpm", false, T("Play reverse"), nullptr, D, "slotAnimPlayReverse()"},
    {StepForward, T("Step forward"), nullptr, nullptr, "animStepForward.xpm", false, T("Step forward"), nullptr, D, "slotAnimStepForward()"},
    {StepReverse, T("Step reverse"), nullptr, nullptr, "animStepReverse.xpm", false, T("Step reverse"), nullptr, D, "slotAnimStepReverse()"},
    {FirstStep, T("First step"), nullptr, nullptr, "animFirst.xpm", false, T("First step"), nullptr, D, "slotAnimFirst()"},
    {LastStep, T("Last step"), nullptr, nullptr, "animLast.xpm", false, T("Last step"), nullptr, D, "slotAnimLast()"},
};

// Every id has its entry, in the order of the ids.
constexpr bool eachIdAtItsIndex()
{
    // Compares each row's id with the row's position. If the SaveFile row were moved ahead of
    // OpenFile, it would stand at index 1 while its id gives 2, and the result would be false. A
    // row entered twice fails as well, since one id cannot match two positions.
    for (std::size_t i = 0; i < std::size(commands); ++i)
        if (indexOf(commands[i].id) != i)
            return false;
    // Also reached when rows are missing at the end, because the loop sees only the rows that
    // exist; the count is therefore checked separately below.
    return true;
}
// The order check and the count together prove that every id up to LastStep has exactly one row:
// LastStep has index 55, so 56 rows are needed. LastStep must remain the last id, because the
// count is measured from it. A new command needs its id and its row at the same place in both
// lists; one that goes at the very end also needs its id named here.
static_assert(eachIdAtItsIndex() && std::size(commands) == indexOf(CommandId::LastStep) + 1);

} // namespace

// The span points at the constant array and copies nothing; the array has static storage, so the
// span and references to its rows stay valid for the whole run.
std::span<const CommandSpec> commandTable()
{
    // The span takes its length from the array type, so an added row is included without a change
    // here.
    return commands;
}
