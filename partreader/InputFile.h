#pragma once

#include "PartReaderProtocol.h"

#include <string>

// A part file refused before the kernel sees it, in the reader's own words.
struct InputRefused
{
    partreader::ExitCode code;
    std::string what;
};

// The whole content of the part file. A FIFO, a folder, a device or a socket is refused
// without being opened for reading (opening a FIFO waits for a writer; reading a device may
// never end), and so is a file that cannot be opened; both throw InputRefused.
std::string readInputFile(const std::string& fileName);
