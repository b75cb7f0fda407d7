// The program users start. It hands its command line, unchanged, to the batch program when the
// line asks for a run without a display, and to the window otherwise: each of the two loads
// only the libraries it needs, so a batch run starts without loading the window's.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool asksForBatch(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        for (const char* flag : {"--batch", "--help", "--version"})
            if (std::strcmp(argv[i], flag) == 0)
                return true;
    return false;
}

// The folder of this program's file, where the two programs it starts lie beside it.
std::string ownFolder()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    const std::string file(path, std::size_t(length));
    return file.substr(0, file.rfind('/'));
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string program =
        ownFolder() + (asksForBatch(argc, argv) ? "/mirelo-batch" : "/mirelo-window");
    ::execv(program.c_str(), argv);
    std::fprintf(stderr, "mirelo: cannot start %s: %s\n", program.c_str(), std::strerror(errno));
    return 1;
}
