#pragma once

// Whoever shows a long computation's progress. The run calls it once per point, and within a
// long point every few tens of milliseconds; only then may the user act (for instance cancel
// through the path's slotCancel()).
class ComputeProgress
{
public:
    virtual ~ComputeProgress() = default;
    // Before the first point, with the number of points.
    virtual void begin(int steps) = 0;
    // Before point `step` is solved: shows the progress and serves pending user events.
    virtual void advance(int step) = 0;
    // While one point takes long: serves pending user events, the progress unchanged.
    virtual void serve() {}
    // After the last point, or when the run stops early.
    virtual void end() = 0;
};
