/*
 * Sends the solids back to rest and settles which tool sizes count: the inherited ones until a
 * tool exists, then that tool's own.
 */
#include "KorlanMachine.h"

KorlanMachine::KorlanMachine() = default;
KorlanMachine::~KorlanMachine() = default;

void KorlanMachine::resetPlacements()
{
    for (KorlanObject* solid : {&frame, &tableXY, &tableZ, &tableA, &tableC})
        solid->resetMotion();
    if (!tool)
        tool = std::make_unique<KorlanTool>();
    tool->resetMotion();
}

void KorlanMachine::showBasePlacements()
{
    for (KorlanObject* solid : {&frame, &tableXY, &tableZ, &tableA, &tableC})
        solid->showBasePlacement();
    if (tool)
        tool->showBasePlacement();
}

const ToolSettings& KorlanMachine::toolSettings() const
{
    // The qualified name bypasses virtual dispatch; a plain call would come back here without end.
    return tool ? *tool : MachineSettings::toolSettings();
}

ToolSettings& KorlanMachine::toolSettings()
{
    if (!tool)
        tool = std::make_unique<KorlanTool>();
    return *tool;
}
