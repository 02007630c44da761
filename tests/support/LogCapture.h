#pragma once

#include "base/Log.h"

#include <string>
#include <vector>

namespace Support {

/// Keeps what is logged while it lives, and tells which errors nobody expected.
class LogCapture : public Tracked {
public:
    struct Line {
        Log::Level level;
        std::string text;
    };

    LogCapture() { Log::AddListener(Bind(this, &LogCapture::Hear)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { Log::RemoveListener(Bind(this, &LogCapture::Hear)); }

    const std::vector<Line>& Lines() const { return _lines; }
    /// How many lines of any level contain the text.
    int Count(std::string_view text) const;

    /// The texts written since the last call, at any level; none of them counts as unexpected any more.
    std::vector<std::string> Take();

    /// Errors that contain the text, whether logged before or after, are as they should be.
    void Allow(std::string text) { _allowed.push_back(std::move(text)); }
    /// The errors, assertions and exceptions that are not allowed.
    std::vector<std::string> Unexpected() const;

private:
    void Hear(const Log::Entry& entry) { _lines.push_back({entry.level, std::string(entry.text)}); }

    std::vector<Line> _lines;
    std::vector<std::string> _allowed;
};

} // namespace Support
