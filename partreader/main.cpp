// The part reader: reads one part file in a process of its own, under limits of time and
// memory, so that a damaged file can hang, exhaust or crash only this process. The program
// starting it reads its steps, then the shape, on its standard output.
#include "InputFile.h"
#include "PartReaderProtocol.h"
#include "PartReading.h"
#include "ReaderLimits.h"

#include <Standard_Failure.hxx>
#include <Standard_OutOfMemory.hxx>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Arguments
{
    bool step = false;
    bool mesh = true;
    int timeLimitS = partreader::defaultTimeLimitS;
    std::int64_t memoryLimitMb = partreader::defaultMemoryLimitMb();
    std::string fault;
    std::string input;
};

bool parse(int argc, char** argv, Arguments& args)
{
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], partreader::stepOption) == 0)
            args.step = true;
        else if (std::strcmp(argv[i], partreader::noMeshOption) == 0)
            args.mesh = false;
        else if (std::strcmp(argv[i], partreader::timeLimitOption) == 0 && hasValue)
            args.timeLimitS = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], partreader::memoryLimitOption) == 0 && hasValue)
            args.memoryLimitMb = std::atoll(argv[++i]);
        else if (std::strcmp(argv[i], partreader::simulateFaultOption) == 0 && hasValue)
            args.fault = argv[++i];
        else
            files.push_back(argv[i]);
    }
    if (files.size() != 1 || args.timeLimitS <= 0 || args.memoryLimitMb <= 0)
        return false;
    args.input = files[0];
    return true;
}

void beginStep(partreader::Step step)
{
    std::printf("%s%d\n", partreader::stepLinePrefix, int(step));
    std::fflush(stdout);
}

// The faults the guard's tests need a reader to show.
void simulateFault(const std::string& fault)
{
    if (fault == "hang")
        for (volatile bool spinning = true; spinning;) {}
    if (fault == "wait")
        for (;;)
            pause();
    if (fault == "memory") {
        std::vector<std::unique_ptr<char[]>> blocks;
        for (;;)
            blocks.emplace_back(new char[64 << 20]);
    }
    if (fault == "crash")
        std::abort();
}

int fail(partreader::ExitCode code, const std::string& what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    return code;
}

int read(const Arguments& args)
{
    beginStep(partreader::Reading);
    simulateFault(args.fault);
    // The file's bytes are let go once read: the mesh needs the memory more.
    const TopoDS_Shape shape = readShape(args.input, readInputFile(args.input), args.step);
    beginStep(partreader::Checking);
    const std::string faults = checkShape(shape);
    beginStep(partreader::Meshing);
    if (args.mesh)
        meshForDisplay(shape);
    if (!faults.empty()) {
        std::printf("%s%s\n", partreader::invalidLinePrefix, faults.c_str());
        std::fflush(stdout);
    }
    // Written whole before the step line: a failure here still gets its own words on the
    // standard error, with no half shape sent before it.
    std::ostringstream bytes;
    writeShape(shape, bytes);
    const std::string written = std::move(bytes).str();
    beginStep(partreader::Passing);
    if (std::fwrite(written.data(), 1, written.size(), stdout) != written.size()
        || std::fflush(stdout) != 0)
        return fail(partreader::Damaged, "the shape read could not be handed back");
    return partreader::Success;
}

} // namespace

int main(int argc, char** argv)
{
    Arguments args;
    if (!parse(argc, argv, args))
        return fail(partreader::Usage,
                    std::string("usage: ") + partreader::programName
                        + " [--step] [--no-mesh] [--time-limit-s N] [--memory-limit-mb N] IN");
    applyReaderLimits(args.memoryLimitMb, args.timeLimitS);
    try {
        return read(args);
    } catch (const InputRefused& refused) {
        return fail(refused.code, refused.what);
    } catch (const PartReadFailure& failure) {
        return fail(partreader::Damaged, failure.what);
    } catch (const ReaderIncomplete& failure) {
        return fail(partreader::Incomplete, failure.what);
    } catch (const std::bad_alloc&) {
        return fail(partreader::TooLarge, "out of memory");
    } catch (const Standard_OutOfMemory&) {
        return fail(partreader::TooLarge, "out of memory");
    } catch (const Standard_Failure& failure) {
        return fail(partreader::Damaged,
                    std::string("the kernel stopped with ") + failure.DynamicType()->Name()
                        + (*failure.GetMessageString()
                               ? std::string(": ") + failure.GetMessageString()
                               : ""));
    } catch (const std::exception& failure) {
        return fail(partreader::Damaged, failure.what());
    }
}
