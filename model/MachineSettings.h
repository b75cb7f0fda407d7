#pragma once

#include "Kinematics.h"
#include "MachineSizes.h"
#include "RapidRates.h"
#include "ToolSettings.h"

#include <array>

// The machine's values that computing needs, with no display: travel limits, criteria weights
// and factors, the pivot offset, the tool's sizes and the kinematics they give. The displayed
// machine derives from it; the batch works on it alone.
class MachineSettings
{
public:
    MachineSettings() = default;
    MachineSettings(const MachineSettings&) = default;
    MachineSettings& operator=(const MachineSettings&) = default;
    virtual ~MachineSettings() = default;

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

    // The sizes of the tool in the head. A displayed machine answers with its tool's own, so
    // that there is one length and one diameter to change.
    virtual const ToolSettings& toolSettings() const { return plainTool; }
    virtual ToolSettings& toolSettings() { return plainTool; }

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
    // How fast each joint moves in a rapid, for the program's estimated run time.
    RapidRates rapidRates = defaultRapidRates;

private:
    ToolSettings plainTool;
};
