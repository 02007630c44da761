/*
 * Answers questions about the captured log by searching the kept lines anew at each call, so
 * nothing is judged when a line arrives.
 */
#include "support/LogCapture.h"

#include "base/text/Text.h"

namespace Support {

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(_lines, [&](const Line& line) { return Text::Contains(line.text, text); }));
}

std::vector<std::string> LogCapture::Take() {
    std::vector<std::string> texts;
    for (Line& line : std::exchange(_lines, {}))
        texts.push_back(std::move(line.text));
    return texts;
}

std::vector<std::string> LogCapture::Unexpected() const {
    std::vector<std::string> errors;
    for (const Line& line : _lines) {
        const auto isInLine = [&](const std::string& text) { return Text::Contains(line.text, text); };
        // Every level but Info and Warning counts as an error here, and one allowed text anywhere
        // in the line excuses it.
        if (line.level != Log::Level::Info && line.level != Log::Level::Warning &&
            std::ranges::none_of(_allowed, isInLine))
            errors.push_back(fmt::format("{}: {}", Log::NameOf(line.level), line.text));
    }
    return errors;
}

} // namespace Support
