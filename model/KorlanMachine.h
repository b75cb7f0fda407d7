#pragma once

#include "KorlanObject.h"
#include "KorlanTool.h"
#include "MachineSettings.h"

#include <QObject>

#include <memory>

// The five-axis machine: its five solids and its tool, displayed, over the values of
// MachineSettings (travel limits, criteria weights and kinematics).
class KorlanMachine : public QObject, public MachineSettings
{
    Q_OBJECT
public:
    KorlanMachine();
    ~KorlanMachine() override;

    // All solids back to their rest placements; creates the default tool on first call.
    void resetPlacements();
    // Shows every solid and the tool at its rest placement (current placements kept).
    void showBasePlacements();

    // The tool's own sizes once it exists, the default sizes before; a change of them makes
    // the tool first, so that what is set stays with it.
    const ToolSettings& toolSettings() const override;
    ToolSettings& toolSettings() override;

    KorlanObject frame;
    KorlanObject tableXY;
    KorlanObject tableZ;
    KorlanObject tableA;
    KorlanObject tableC;
    std::unique_ptr<KorlanTool> tool;
};
