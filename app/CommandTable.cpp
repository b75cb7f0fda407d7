#include "CommandTable.h"

#include <QtGlobal>

#define T(text) QT_TRANSLATE_NOOP("MireloApp", text)

namespace {
constexpr CommandReceiver W = CommandReceiver::Window;
constexpr CommandReceiver V = CommandReceiver::View;
constexpr CommandReceiver D = CommandReceiver::Document;

const std::array<CommandSpec, commandCount> commands{{
    {T("New File"), T("&New"), T("Ctrl+N"), "new", false, T("Creates a new document"),
     T("New File\n\nCreates a new document"), W, "slotFileNew()"},
    {T("Open File"), T("&Open..."), nullptr, "open", false, T("Opens an existing document"),
     T("Open File\n\nOpens an existing document"), W, "slotFileOpen()"},
    {T("Save File"), T("&Save"), T("Ctrl+S"), "save", false, T("Saves the actual document"),
     T("Save File.\n\nSaves the actual document"), W, "slotFileSave()"},
    {T("Save File As"), T("Save &as..."), nullptr, nullptr, false,
     T("Saves the actual document under a new filename"),
     T("Save As\n\nSaves the actual document under a new filename"), W, "slotFileSaveAs()"},
    {T("Exit"), T("E&xit"), T("Ctrl+Q"), nullptr, false, T("Quits the application"),
     T("Exit\n\nQuits the application"), W, "slotFileQuit()"},
    {T("Toolbar"), T("Tool&bar"), nullptr, nullptr, true, T("Enables/disables the toolbar"),
     T("Toolbar\n\nEnables/disables the toolbar"), W, "slotViewToolBar(bool)"},
    {T("Cascade Toolbar"), nullptr, nullptr, nullptr, true,
     T("Enables/disables the Cascade toolbar"), nullptr, W, "slotViewCasToolBar(bool)"},
    {T("Animation Toolbar"), nullptr, nullptr, nullptr, true,
     T("Enables/disables the animation toolbar"), nullptr, W, "slotViewAnimToolBar(bool)"},
    {T("Statusbar"), T("&Statusbar"), nullptr, nullptr, true, T("Enables/disables the statusbar"),
     T("Statusbar\n\nEnables/disables the statusbar"), W, "slotViewStatusBar(bool)"},
    {T("About"), T("&About..."), nullptr, nullptr, false, T("About the application"),
     T("About\n\nAbout the application"), W, "slotHelpAbout()"},
    {T("Zoom All"), nullptr, nullptr, "zoomall.xpm", false, T("Zoom All"), nullptr, V, "slotCasZoomAll()"},
    {T("Dynamic zoom"), nullptr, nullptr, "zoomprog.xpm", false, T("Dynamic zoom"), nullptr, V, "slotCasDynZoom()"},
    {T("Pan"), nullptr, nullptr, "pan.xpm", false, T("Pan"), nullptr, V, "slotCasPan()"},
    {T("Front View"), nullptr, nullptr, "front.xpm", false, T("Front View"), nullptr, V, "slotCasFront()"},
    {T("Top View"), nullptr, nullptr, "top.xpm", false, T("Top View"), nullptr, V, "slotCasTop()"},
    {T("Left View"), nullptr, nullptr, "left.xpm", false, T("Left View"), nullptr, V, "slotCasLeft()"},
    {T("Back View"), nullptr, nullptr, "back.xpm", false, T("Back View"), nullptr, V, "slotCasBack()"},
    {T("Right View"), nullptr, nullptr, "right.xpm", false, T("Right View"), nullptr, V, "slotCasRight()"},
    {T("Bottom View"), nullptr, nullptr, "bottom.xpm", false, T("Bottom View"), nullptr, V, "slotCasBottom()"},
    {T("Rotate View"), nullptr, nullptr, "rotate.xpm", false, T("Rotate View"), nullptr, V, "slotCasRotate()"},
    {T("Reset View"), nullptr, nullptr, "reset.xpm", false, T("Reset View"), nullptr, V, "slotCasReset()"},
    {T("Color"), nullptr, nullptr, "color.xpm", false, T("Color"), nullptr, D, "slotCasColor()"},
    {T("Shading"), nullptr, nullptr, "shading.xpm", false, T("Shading"), nullptr, D, "slotCasShading()"},
    {T("Wireframe"), nullptr, nullptr, "wireframe.xpm", false, T("Wireframe"), nullptr, D, "slotCasWireframe()"},
    {T("Hlr off"), nullptr, nullptr, "hlroff.xpm", false, T("Hlr off"), nullptr, V, "slotCasHlrOff()"},
    {T("Hlr on"), nullptr, nullptr, "hlron.xpm", false, T("Hlr on"), nullptr, V, "slotCasHlrOn()"},
    {T("Vertices"), nullptr, nullptr, "vertices.xpm", false, T("Vertices"), nullptr, D, "slotVertexSelection()"},
    {T("Edges"), nullptr, nullptr, "edges.xpm", false, T("Edges"), nullptr, D, "slotEdgeSelection()"},
    {T("Faces"), nullptr, nullptr, "faces.xpm", false, T("Faces"), nullptr, D, "slotFaceSelection()"},
    {T("Neutral"), nullptr, nullptr, "neutral.xpm", false, T("Neutral"), nullptr, D, "slotNeutral()"},
    {T("Compute"), nullptr, nullptr, nullptr, false,
     T("Compute the joint coordinate along the selected path"), nullptr, D, "slotCompute()"},
    {T("Number of iterations"), nullptr, nullptr, nullptr, false, T("Number of iterations"), nullptr, D, "slotIteration()"},
    {T("Options"), nullptr, nullptr, nullptr, false, T("Simulation options"), nullptr, D, "slotOptions()"},
    {T("Delay"), nullptr, nullptr, nullptr, false, T("Animation delay"), nullptr, D, "slotDelay()"},
    {T("Open a joint coordinates file"), nullptr, nullptr, nullptr, false,
     T("Open a joint coordinates file"), nullptr, D, "slotOpenJointCoordinatesFile()"},
    {T("Save a joint coordinates file"), nullptr, nullptr, nullptr, false,
     T("Save a joint coordinates file"), nullptr, D, "slotSaveJointCoordinatesFile()"},
    {T("Path from the outer wire of a face"), nullptr, nullptr, nullptr, false,
     T("Path from the outer wire of a face - Select a face"), nullptr, D, "slotPathOuterWire()"},
    {T("Custom path from one face some of its edges"), nullptr, nullptr, nullptr, false,
     T("Custom Path - select a face, then edges that form the path"), nullptr, D, "slotPathCustomPath()"},
    {T("Save a cartesian points (path) file"), nullptr, nullptr, nullptr, false,
     T("Save a cartesian points (path) file"), nullptr, D, "slotSaveCartesianPointsFile()"},
    {T("Show path"), nullptr, nullptr, nullptr, false, T("Show path"), nullptr, D, "slotShowCartesianDrawing()"},
    {T("Hide path"), nullptr, nullptr, nullptr, false, T("Hide path"), nullptr, D, "slotHideCartesianDrawing()"},
    {T("Reach first point"), nullptr, nullptr, nullptr, false, T("Reach first point"), nullptr, D, "slotReachFirstPoint()"},
    {T("Edit first point"), nullptr, nullptr, nullptr, false, T("Edit first point"), nullptr, D, "slotEditFirstPoint()"},
    {T("Reach last point"), nullptr, nullptr, nullptr, false, T("Reach last point"), nullptr, D, "slotReachLastPoint()"},
    {T("Edit last point"), nullptr, nullptr, nullptr, false, T("Edit last point"), nullptr, D, "slotEditLastPoint()"},
    {T("Edit the machine"), nullptr, nullptr, nullptr, false, T("Edit the machine"), nullptr, D, "slotEditMachine()"},
    {T("Mean joint coordinates"), nullptr, nullptr, nullptr, false, T("Mean joint coordinates"), nullptr, D, "slotMeanMachine()"},
    {T("Edit the tool"), nullptr, nullptr, nullptr, false, T("Edit the tool"), nullptr, D, "slotEditTool()"},
    {T("Stops the animation"), nullptr, nullptr, "animStop.xpm", false, T("Stops the animation"), nullptr, D, "slotAnimStop()"},
    {T("Play forward"), nullptr, nullptr, "animPlayForward.xpm", false, T("Play forward"), nullptr, D, "slotAnimPlayForward()"},
    {T("Play reverse"), nullptr, nullptr, "animPlayReverse.xpm", false, T("Play reverse"), nullptr, D, "slotAnimPlayReverse()"},
    {T("Step forward"), nullptr, nullptr, "animStepForward.xpm", false, T("Step forward"), nullptr, D, "slotAnimStepForward()"},
    {T("Step reverse"), nullptr, nullptr, "animStepReverse.xpm", false, T("Step reverse"), nullptr, D, "slotAnimStepReverse()"},
    {T("First step"), nullptr, nullptr, "animFirst.xpm", false, T("First step"), nullptr, D, "slotAnimFirst()"},
    {T("Last step"), nullptr, nullptr, "animLast.xpm", false, T("Last step"), nullptr, D, "slotAnimLast()"},
}};
} // namespace

const std::array<CommandSpec, commandCount>& commandTable()
{
    return commands;
}
