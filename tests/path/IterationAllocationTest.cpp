// The solvers' iterations allocate nothing beyond what the kernel's SVD takes for its own work
// space: every vector and matrix of ours is made once per run.
#include "CriteriaSolver.h"
#include "HeapBlocks.h"
#include "KorlanMachine.h"
#include "ResolvedRateJacobian.h"
#include "ResolvedRateSolver.h"

#include <math_SVD.hxx>

#include <gtest/gtest.h>

namespace {
// Heap blocks taken while `work` runs.
template <class Work> long allocationsOf(Work&& work)
{
    const long before = heapBlocksTaken();
    work();
    return heapBlocksTaken() - before;
}
} // namespace

TEST(SolverIterations, AllocateOnlyWhatTheSvdTakes)
{
    KorlanMachine machine;
    machine.resetPlacements();
    math_Vector q = solverVector();
    gp_Mat target;
    machine.orientationMatrix(gp_Dir(0.3, -0.2, 0.9), target, 0.0);
    ResolvedRateSolver rate(machine, machine.pivotOffset, machine.tool->length);
    CriteriaSolver criteria(machine, machine.pivotOffset, machine.tool->length,
                            middleOfRangesTarget(machine), 0.77);
    ResolvedRateSolver exactRate(machine, machine.pivotOffset, machine.tool->length, true);
    CriteriaSolver exactCriteria(machine, machine.pivotOffset, machine.tool->length,
                                 middleOfRangesTarget(machine), 0.77, true);
    math_Matrix J(1, 6, 1, 5, 0.0), Jpinv(1, 5, 1, 6), J3(1, 3, 1, 5, 0.0), J3pinv(1, 5, 1, 3);
    resolvedRateJacobian(q, machine.pivotOffset, machine.tool->length, J);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 5; ++c)
            J3(r, c) = J(r + 3, c);

    const long svd6x5 = allocationsOf([&] {
        math_SVD svd(J);
        svd.PseudoInverse(Jpinv, 1e-12);
    });
    const long svd3x5 = allocationsOf([&] {
        math_SVD svd(J3);
        svd.PseudoInverse(J3pinv, 1e-6);
    });
    ASSERT_GT(svd6x5, 0) << "the counter sees the kernel's allocations";
    EXPECT_EQ(allocationsOf([&] { rate.iterate(q, gp_Pnt(20, -30, 40), target); }), svd6x5);
    EXPECT_EQ(
        allocationsOf([&] { criteria.iterate(q, gp_Pnt(20, -30, 40), gp_Dir(0.3, -0.2, 0.9)); }),
        svd3x5);
    EXPECT_EQ(allocationsOf([&] { exactRate.iterate(q, gp_Pnt(20, -30, 40), target); }), svd6x5);
    // The exact criteria step solves the tip without the SVD: nothing at all.
    EXPECT_EQ(allocationsOf(
                  [&] { exactCriteria.iterate(q, gp_Pnt(20, -30, 40), gp_Dir(0.3, -0.2, 0.9)); }),
              0);
}
