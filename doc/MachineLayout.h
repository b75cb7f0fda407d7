#pragma once

#include <Graphic3d_NameOfMaterial.hxx>
#include <Quantity_NameOfColor.hxx>
#include <gp_Trsf.hxx>

#include <QString>

#include <array>

class KorlanMachine;
class KorlanObject;

// Where the machine's solids come from and how they sit at rest: file, colour, placement
// (the placements from the machine's sizes).
namespace machinelayout {

struct Solid
{
    KorlanObject* object;
    const char* fileName; // inside the machine directory
    Quantity_NameOfColor color;
    gp_Trsf basePlacement;
};

constexpr Graphic3d_NameOfMaterial material = Graphic3d_NOM_PLASTIC;
constexpr Quantity_NameOfColor partColor = Quantity_NOC_RED;
constexpr Quantity_NameOfColor toolColor = Quantity_NOC_WHITE;
// The solids that collide at the frame shown; apart from every solid's own colour.
constexpr Quantity_NameOfColor warningColor = Quantity_NOC_MAGENTA1;

// The five solids in the order they are read: frame, X/Y table, Z head, A trunnion, C table.
std::array<Solid, 5> solidsInReadingOrder(KorlanMachine& machine);

// The Z head's rest placement for a tool of the given length.
gp_Trsf headPlacement(double toolLength);

} // namespace machinelayout
