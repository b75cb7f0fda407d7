#pragma once

#include <QString>

// Whoever shows the progress of reading a part file, which runs in a reader process of its
// own: told the reader's steps as it reaches them, and asked often whether the user cancelled.
class PartReadProgress
{
public:
    virtual ~PartReadProgress() = default;
    // Before the reader starts, with the number of steps.
    virtual void begin(int steps) = 0;
    // The reader has begun step `step` (0 to steps - 1); partReadStepLabel(step) names it.
    virtual void advance(int step) = 0;
    // Asked at least every 100 ms while the reader works: serves pending user events and
    // says whether the user asked to stop.
    virtual bool cancelled() = 0;
    // After the last step, or when the reading stops early.
    virtual void end() = 0;
};

// What the reader is doing at a step, for a progress window: "Reading the part...".
QString partReadStepLabel(int step);
