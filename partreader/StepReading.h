#pragma once

#include <TopoDS_Shape.hxx>

#include <istream>

// The STEP reader, in a module of its own that the part reader loads only for a STEP file: the
// STEP libraries take longer to load than a small B-rep part takes to read and mesh.

inline constexpr const char* stepModuleName = "mirelo-step-reading.so";
// Named after what it takes, so that a module of an older reader, which took a file name, is
// refused as missing its function rather than called with the wrong arguments.
inline constexpr const char* stepReadFunctionName = "mireloReadStepBytes";

// Reads the STEP file `fileName`, whose bytes `in` gives, into `shape`; returns null when it
// did, otherwise what went wrong. The kernel's exceptions go through to the caller.
extern "C" const char* mireloReadStepBytes(const char* fileName, std::istream* in,
                                           TopoDS_Shape* shape);
using StepReadFunction = decltype(&mireloReadStepBytes);
