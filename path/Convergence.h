#pragma once

// Repeats `step`, which makes one correction and returns its norm, until a correction is no
// larger than `precision` or `maxIter` steps were made; always makes at least one. Returns the
// number of steps made.
template <class Step>
unsigned long iterateUntilConverged(Step&& step, double precision, unsigned long maxIter)
{
    unsigned long k = 0;
    double correction = 0.0;
    do {
        ++k;
        correction = step();
    } while (correction > precision && k < maxIter);
    return k;
}
