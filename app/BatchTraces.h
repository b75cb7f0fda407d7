#pragma once

#include <QString>
#include <QtGlobal>

#include <iostream>
#include <streambuf>

// Routes what the core and the libraries write on their own while a batch run lives: the
// solvers' traces on std::cerr and std::clog, the geometry kernel's notes on std::cout and Qt's
// debug messages. Shown, they all go to the error stream, so that the standard output holds
// only what the run prints for scripts; otherwise they are dropped, and a run that succeeds
// writes nothing on the error stream. The run's own messages are written apart and always
// shown.
class BatchTraces
{
public:
    explicit BatchTraces(bool shown);
    ~BatchTraces();
    BatchTraces(const BatchTraces&) = delete;
    BatchTraces& operator=(const BatchTraces&) = delete;

private:
    // Takes every character and keeps none; it holds no state, so threads may write at once.
    class Discard : public std::streambuf
    {
    protected:
        int_type overflow(int_type c) override { return traits_type::not_eof(c); }
        std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    };

    Discard discard;
    std::streambuf* savedOut;
    std::streambuf* savedErr;
    std::streambuf* savedLog;
    QtMessageHandler savedHandler;
};
