#include "PartReading.h"

#include "ByteStream.h"
#include "ReaderLimits.h"
#include "StepReading.h"

#include <BRepBndLib.hxx>
#include <BRepCheck.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_ListOfStatus.hxx>
#include <BRepCheck_Result.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BinTools.hxx>
#include <Bnd_Box.hxx>
#include <Prs3d.hxx>
#include <Standard_OutOfMemory.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <istream>
#include <new>
#include <set>
#include <sstream>

namespace {

// The line of `bytes` that holds `position`, counted from 1.
std::size_t lineAt(std::string_view bytes, std::size_t position)
{
    return std::size_t(std::count(bytes.begin(), bytes.begin() + std::ptrdiff_t(position), '\n'))
        + 1;
}

// The word at `position`, shortened and with anything but printable ASCII shown as '?': it is
// quoted in a message, and the file's bytes may be anything.
std::string wordAt(std::string_view bytes, std::size_t position)
{
    constexpr std::size_t longest = 24;
    std::string word;
    for (std::size_t i = position; i < bytes.size() && word.size() < longest; ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (std::isspace(c))
            break;
        word += c >= 0x20 && c < 0x7f ? char(c) : '?';
    }
    return word;
}

// Where the B-rep reader stopped reading, in a user's words.
std::string stoppedAt(std::string_view bytes, std::size_t position)
{
    const std::size_t end = bytes.find_first_not_of(" \t\r\n", position);
    if (end == std::string_view::npos)
        return "the B-rep reader reached the end of the file at line "
            + std::to_string(lineAt(bytes, bytes.size())) + " before the shape was whole";
    return "the B-rep reader could not read line " + std::to_string(lineAt(bytes, end)) + " (at \""
        + wordAt(bytes, end) + "\")";
}

// A count that asked for more memory than the file's size can justify: the file announces more
// items than it holds, so a digit was changed or the rest was cut.
std::string countTooLarge(std::string_view bytes, std::size_t position)
{
    return "the B-rep reader found a count at line " + std::to_string(lineAt(bytes, position))
        + " larger than the file's " + std::to_string(bytes.size()) + " bytes can hold";
}

TopoDS_Shape readBrep(std::string_view bytes)
{
    ByteStream buffer(bytes);
    std::istream in(&buffer);
    // The kernel's B-rep reader seldom checks its stream: past a read that failed it goes on
    // reading nothing, for as many items as a damaged count says, or for ever in a list whose
    // end mark never comes. A failed read throws instead, and the reading stops at the damage.
    in.exceptions(std::ios::failbit | std::ios::badbit);
    const bool bounded = boundReadingMemory(bytes.size());
    TopoDS_Shape shape;
    BRep_Builder builder;
    try {
        BRepTools::Read(shape, in, builder);
    } catch (const std::ios_base::failure&) {
        throw PartReadFailure{stoppedAt(bytes, buffer.position())};
    } catch (const std::bad_alloc&) {
        // Past the memory limit itself the part is too large, and the caller says so.
        if (!bounded)
            throw;
        throw PartReadFailure{countTooLarge(bytes, buffer.position())};
    } catch (const Standard_OutOfMemory&) {
        if (!bounded)
            throw;
        throw PartReadFailure{countTooLarge(bytes, buffer.position())};
    } catch (const Standard_Failure& failure) {
        throw PartReadFailure{"the B-rep reader stopped at line "
                              + std::to_string(lineAt(bytes, buffer.position())) + " with "
                              + failure.DynamicType()->Name()};
    }
    liftReadingBound();
    if (shape.IsNull())
        throw PartReadFailure{"the B-rep reader found no whole shape in it"};
    return shape;
}

// The STEP module, beside this program whatever folder it was started from.
std::string stepModulePath()
{
    char self[PATH_MAX] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string folder = length > 0 ? std::string(self, std::size_t(length)) : std::string();
    folder.erase(folder.find_last_of('/') + 1);
    return folder + stepModuleName;
}

TopoDS_Shape readStep(const std::string& fileName, std::string_view bytes)
{
    // Loaded for the life of the process, which reads only this file.
    void* module = dlopen(stepModulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto read =
        module ? reinterpret_cast<StepReadFunction>(dlsym(module, stepReadFunctionName)) : nullptr;
    if (!read) {
        const char* why = dlerror();
        throw ReaderIncomplete{std::string("its STEP module cannot be loaded: ")
                               + (why ? why : stepModuleName)};
    }
    ByteStream buffer(bytes);
    std::istream in(&buffer);
    TopoDS_Shape shape;
    if (const char* failure = read(fileName.c_str(), &in, &shape))
        throw PartReadFailure{failure};
    return shape;
}

// The kernel's name of a check status, such as "BRepCheck_NotClosed".
std::string statusName(BRepCheck_Status status)
{
    std::ostringstream out;
    BRepCheck::Print(status, out);
    std::string name = out.str();
    while (!name.empty() && (name.back() == '\n' || name.back() == ' '))
        name.pop_back();
    return name;
}

// Adds the faults the checker recorded on one sub-shape, alone and in each shape holding it.
void addFaults(const Handle(BRepCheck_Result) & result, std::set<std::string>& faults)
{
    const auto add = [&faults](const BRepCheck_ListOfStatus& statuses) {
        for (BRepCheck_Status status : statuses)
            if (status != BRepCheck_NoError)
                faults.insert(statusName(status));
    };
    add(result->Status());
    for (result->InitContextIterator(); result->MoreShapeInContext(); result->NextShapeInContext())
        add(result->StatusOnShape());
}

} // namespace

TopoDS_Shape readShape(const std::string& fileName, std::string_view bytes, bool step)
{
    return step ? readStep(fileName, bytes) : readBrep(bytes);
}

std::string checkShape(const TopoDS_Shape& shape)
{
    const BRepCheck_Analyzer analyzer(shape, true, true);
    if (analyzer.IsValid())
        return {};
    TopTools_IndexedMapOfShape subShapes;
    TopExp::MapShapes(shape, subShapes);
    std::set<std::string> faults;
    int faulty = 0;
    for (int i = 1; i <= subShapes.Extent(); ++i) {
        const Handle(BRepCheck_Result) result = analyzer.Result(subShapes(i));
        if (result.IsNull())
            continue;
        addFaults(result, faults);
        faulty += analyzer.IsValid(subShapes(i)) ? 0 : 1;
    }
    std::string report = std::to_string(faulty) + " of its " + std::to_string(subShapes.Extent())
        + " sub-shapes fail the kernel's check";
    std::string separator = " (";
    for (const std::string& fault : faults) {
        report += separator + fault;
        separator = ", ";
    }
    return faults.empty() ? report : report + ")";
}

void meshForDisplay(const TopoDS_Shape& shape)
{
    // The display's defaults: a deflection of 0.001 of the shape's size (relative to its
    // bounding box, as the display computes it) and an angle of 20 degrees, so that the mesh
    // the window draws as it is looks as the display's own would; the tests check they agree.
    // They are written out rather than taken from a display drawer, which would make every
    // reading start 10 ms later loading the display library.
    constexpr double deviationCoefficient = 0.001;
    constexpr double deviationAngleRad = 20.0 * M_PI / 180.0;
    constexpr double chordialDeviation = 0.0001; // for a shape with no finite bounds
    Bnd_Box box;
    BRepBndLib::Add(shape, box, false);
    const double deflection = Prs3d::GetDeflection(box, deviationCoefficient, chordialDeviation);
    BRepMesh_IncrementalMesh(shape, deflection, false, deviationAngleRad, true);
    int faces = 0, unmeshed = 0;
    for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next()) {
        TopLoc_Location location;
        ++faces;
        unmeshed += BRep_Tool::Triangulation(TopoDS::Face(it.Current()), location).IsNull() ? 1 : 0;
    }
    if (unmeshed > 0)
        throw PartReadFailure{"the mesher could not mesh " + std::to_string(unmeshed) + " of its "
                              + std::to_string(faces) + " faces"};
}

void writeShape(const TopoDS_Shape& shape, std::ostream& out)
{
    BinTools::Write(shape, out, true, false, BinTools_FormatVersion_CURRENT);
    if (!out)
        throw PartReadFailure{"the shape read could not be written in the kernel's binary format"};
}
