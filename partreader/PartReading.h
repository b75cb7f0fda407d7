#pragma once

#include <TopoDS_Shape.hxx>

#include <ostream>
#include <string>
#include <string_view>

// The reader's work, step by step. Each step throws PartReadFailure, or lets the kernel's own
// exceptions and std::bad_alloc through, when it cannot do its job.

// A part file that holds no readable shape, in the reader's own words.
struct PartReadFailure
{
    std::string what;
};

// A part of the reader itself that is missing, in the reader's own words.
struct ReaderIncomplete
{
    std::string what;
};

// Reads the shape of a B-rep text file, or of a STEP file when `step` is set (through the STEP
// module, which throws ReaderIncomplete when it cannot be loaded), from the file's bytes; the
// name is for the STEP reader's messages. A B-rep reading stops at the first line it cannot
// read and says which.
TopoDS_Shape readShape(const std::string& fileName, std::string_view bytes, bool step);

// What the kernel's checker finds wrong with the shape; empty when it is valid.
std::string checkShape(const TopoDS_Shape& shape);

// Meshes the shape on every core with the deflection and angle the 3D view would use; the
// window draws that mesh and meshes nothing more.
void meshForDisplay(const TopoDS_Shape& shape);

// Writes the shape with its triangulation in the kernel's binary format.
void writeShape(const TopoDS_Shape& shape, std::ostream& out);
