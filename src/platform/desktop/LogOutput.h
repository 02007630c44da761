#pragma once

#include "base/Log.h"

#include <filesystem>
#include <fstream>

namespace Platform {

/// While it lives, the log goes to a file and, from warnings up, to standard error. A file that is full, or left from
/// the last run, becomes the one older file that is kept.
class LogOutput {
public:
    explicit LogOutput(std::filesystem::path file, std::size_t maxBytes = 1 << 20);
    LogOutput(const LogOutput&) = delete;
    LogOutput& operator=(const LogOutput&) = delete;
    ~LogOutput();

private:
    void Write(const Log::Entry& entry);
    void StartFile();

    std::filesystem::path _path;
    std::size_t _maxBytes;
    std::size_t _bytes = 0;
    std::ofstream _file;
    Log::Listener _listener;
};

} // namespace Platform
