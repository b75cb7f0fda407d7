#pragma once

// Repeats `step`, which makes one correction and returns its norm, until a correction is no
// larger than `precision`, `maxIter` steps were made, or `keepGoing(k)` says to stop after the
// k-th step (a cancelled run); always makes at least one. Returns the number of steps made.
template <class Step, class KeepGoing>
unsigned long iterateUntilConverged(Step&& step, double precision, unsigned long maxIter,
                                    KeepGoing&& keepGoing)
{
    unsigned long k = 0;
    double correction = 0.0;
    do {
        ++k;
        correction = step();
    } while (correction > precision && k < maxIter && keepGoing(k));
    return k;
}

template <class Step>
unsigned long iterateUntilConverged(Step&& step, double precision, unsigned long maxIter)
{
    return iterateUntilConverged(step, precision, maxIter, [](unsigned long) { return true; });
}
