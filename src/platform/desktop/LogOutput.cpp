/*
 * Each log entry becomes one line, flushed at once to a size-limited file; construction and a line
 * that would pass the limit both go through StartFile, which renames the current file and opens an
 * empty one.
 */
#include "platform/desktop/LogOutput.h"

#include <cstdio>

namespace Platform {

LogOutput::LogOutput(std::filesystem::path file, std::size_t maxBytes)
    : _path(std::move(file)), _maxBytes(maxBytes), _listener([this](const Log::Entry& entry) { Write(entry); }) {
    StartFile();
    Log::AddListener(_listener);
}

LogOutput::~LogOutput() {
    Log::RemoveListener(_listener);
}

void LogOutput::Write(const Log::Entry& entry) {
    // With the default limit, an entry keeps at most 524,288 bytes of its text.
    const std::string line = fmt::format("{}: {}\n", Log::NameOf(entry.level), entry.text.substr(0, _maxBytes / 2));
    if (entry.level != Log::Level::Info)
        std::fputs(line.c_str(), stderr);
    if (_bytes + line.size() > _maxBytes)
        StartFile();
    _bytes += line.size();
    // A log that cannot be written has nowhere to say so.
    _file << line << std::flush;
}

void LogOutput::StartFile() {
    std::error_code ignored;
    std::filesystem::rename(_path, std::filesystem::path(_path) += ".old", ignored);
    _file = std::ofstream(_path);
    _bytes = 0;
}

} // namespace Platform
