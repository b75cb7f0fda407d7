/*
 * Swaps the buffers of the C++ output streams and Qt's message handler on construction and puts
 * the saved ones back on destruction, so nested instances must end in reverse order.
 */
#include "BatchTraces.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Drops Qt's messages but a fatal one, which ends the program and so must say why.
void dropMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "mirelo: %s\n", text.toUtf8().constData());
        std::abort();
    }
}

} // namespace

BatchTraces::BatchTraces(bool shown)
    : savedOut(std::cout.rdbuf())
    , savedErr(std::cerr.rdbuf())
    , savedLog(std::clog.rdbuf())
    , savedHandler(qInstallMessageHandler(shown ? nullptr : dropMessage))
{
    std::streambuf* traces = shown ? savedErr : &discard;
    std::cout.rdbuf(traces);
    std::cerr.rdbuf(traces);
    std::clog.rdbuf(traces);
}

BatchTraces::~BatchTraces()
{
    // Flushed while the run's buffer is still in place, so pending text does not reach the
    // restored one.
    std::cout.flush();
    std::cerr.flush();
    std::cout.rdbuf(savedOut);
    std::cerr.rdbuf(savedErr);
    std::clog.rdbuf(savedLog);
    qInstallMessageHandler(savedHandler);
}
