/*
 * Adds up the sizes of what one pose keeps, three floats being the drawing's vertex, with the
 * matrix counted for the resolved motion rate method alone.
 */
#include "PoseMemory.h"

#include "JointRow.h"

#include <gp_Dir.hxx>
#include <gp_Mat.hxx>
#include <gp_Pnt.hxx>

double bytesPerPose(SolverMethod method)
{
    const double each = sizeof(gp_Pnt) + sizeof(gp_Dir) + sizeof(JointRow) + 3 * sizeof(float);
    return each + (method == SolverMethod::ResolvedMotionRate ? sizeof(gp_Mat) : 0);
}
