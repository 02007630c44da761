#pragma once

#include "base/Log.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace Support {

/// Collects the log. An error or exception that the test has not taken by the end fails it.
class LogCapture : public Tracked {
public:
    LogCapture() { Log::AddListener(Bind(this, &LogCapture::OnEntry)); }
    LogCapture(const LogCapture&) = delete;
    ~LogCapture() {
        Log::RemoveListener(Bind(this, &LogCapture::OnEntry));
        for (const auto& [level, text] : _entries)
            if (level != Log::Level::Info && level != Log::Level::Warning)
                ADD_FAILURE() << Log::NameOf(level) << ": " << text;
    }

    /// The texts written since the last call, at any level.
    std::vector<std::string> Take() {
        const std::lock_guard lock(_mutex);
        std::vector<std::string> texts;
        for (auto& entry : std::exchange(_entries, {}))
            texts.push_back(std::move(entry.second));
        return texts;
    }

private:
    void OnEntry(const Log::Entry& entry) {
        const std::lock_guard lock(_mutex);
        _entries.emplace_back(entry.level, entry.text);
    }

    std::mutex _mutex;
    std::vector<std::pair<Log::Level, std::string>> _entries;
};

} // namespace Support
