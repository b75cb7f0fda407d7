#pragma once

#include "Kinematics.h"
#include "KorlanObject.h"
#include "KorlanTool.h"
#include "MachineSizes.h"

#include <QObject>

#include <array>
#include <memory>

// The five-axis machine: its five solids, its tool, travel limits, criteria weights and kinematics.
class KorlanMachine : public QObject
{
    Q_OBJECT
public:
    KorlanMachine();
    ~KorlanMachine() override;

    // All solids back to their rest placements; creates the default tool on first call.
    void resetPlacements();
    // Shows every solid and the tool at its rest placement (current placements kept).
    void showBasePlacements();
    void updateOrientationWeight();
    void updateWeights();

    bool rotaryAngles(const gp_Dir& axis, double& A, double& C, double hintC) const;
    void rotationMatrix(double A, double C, gp_Mat& R) const;
    void orientationMatrix(const gp_Dir& axis, gp_Mat& R, double hintC) const;
    void forwardKinematics(double X, double Y, double Z, double A, double C, gp_XYZ& p,
                           gp_Mat& R) const;
    bool inverseKinematics(gp_Pnt P, gp_Dir N, double& X, double& Y, double& Z, double& A,
                           double& C) const;

    // The live lengths of the chain: pivotOffset and the current tool's length.
    kinematics::Geometry geometry() const;

    KorlanObject frame;
    KorlanObject tableXY;
    KorlanObject tableZ;
    KorlanObject tableA;
    KorlanObject tableC;
    std::unique_ptr<KorlanTool> tool;

    double Amin = machinesizes::aMin, Amax = machinesizes::aMax;
    double Cmin = machinesizes::cMin, Cmax = machinesizes::cMax;
    double Xmin = machinesizes::xMin, Xmax = machinesizes::xMax;
    double Ymin = machinesizes::yMin, Ymax = machinesizes::yMax;
    double Zmin = machinesizes::zMin, Zmax = machinesizes::zMax;
    double pivotOffset = machinesizes::pivotOffset;
    // Weights in the solvers' order C, A, X, Y, Z (SolverJoint); the simulation file keeps
    // them in this order, under the labels x_weight to c_weight.
    std::array<double, jointCount> jointWeights{};
    double orientationFactor = 0.8;
    double orientationWeight = 1.0;
    double maxDeviation = 15.0;
};
