#pragma once

#include "ComputeProgress.h"

#include <QElapsedTimer>

// Lets the user act within one long stretch of work (a point's iterations, the sampling of a
// long path): the caller asks at every iteration, the clock is read every 256th, and pending
// events are served once at least 50 ms have passed since they last were. So a cancel or a
// close is seen within a tenth of a second, and a fast stretch pays one counter test a step.
class RunPoll
{
public:
    RunPoll(ComputeProgress* shownOn, const bool& runningFlag)
        : progress(shownOn)
        , running(runningFlag)
    {
        sinceServed.start();
    }

    // False once the run was cancelled; `k` counts the caller's iterations.
    bool keepGoing(unsigned long k)
    {
        if (k % 256 != 0 || sinceServed.elapsed() < 50)
            return running;
        if (progress)
            progress->serve();
        sinceServed.restart();
        return running;
    }
    // The same for work that shows how far it is: `done` steps of the progress's count are
    // made, and the progress moves to them when events are served.
    bool showing(int done)
    {
        if (done % 256 != 0 || sinceServed.elapsed() < 50)
            return running;
        if (progress)
            progress->advance(done);
        sinceServed.restart();
        return running;
    }
    // The events were just served (the progress moved on to a new point).
    void served() { sinceServed.restart(); }

private:
    ComputeProgress* progress;
    const bool& running;
    QElapsedTimer sinceServed;
};
