/*
 * Rewrites the date of an HTTP header in ISO order and leaves the range checks to
 * DateTime::TryParse. The weekday before the comma is dropped unread.
 */
#include "packages/trusted_clock/HttpDate.h"

#include "base/text/Text.h"

#include <fmt/format.h>

namespace ACDT {

std::optional<DateTime> TryParseHttpDate(std::string_view text) {
    static constexpr std::array<std::string_view, 12> Months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::vector<std::string_view> words = Text::Split(Text::Trim(Text::SplitAtFirst(text, ',').second), ' ');
    if (words.size() != 5 || words[4] != "GMT")
        return std::nullopt;
    // Nov is found at index 10 and gives 11; an unknown name gives 13, which is no month.
    const auto month = std::ranges::find(Months, words[1]) - Months.begin() + 1;
    return DateTime::TryParse(fmt::format("{}-{:02}-{:0>2}T{}Z", words[2], month, words[0], words[3]));
}

} // namespace ACDT
