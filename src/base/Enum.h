#pragma once

#include "base/text/ParsingUtils.h"
#include "base/text/Text.h"

#include <array>

/// The members of a scoped enumeration by name, as the source spells them. Members from -1 to 128 are seen.
namespace Enum {

template <class E>
concept Scoped = std::is_enum_v<E> && !std::convertible_to<E, int>;

namespace Detail {

inline constexpr int Lowest = -1;
inline constexpr int Count = 130;

/// The compiler's signature ends in "= Kind::Name]" for a member, and in "= (Kind)7]" for any other value.
template <auto Member>
constexpr auto Spelling() {
    std::string_view signature = __PRETTY_FUNCTION__;
    signature.remove_suffix(1);
    signature.remove_prefix(signature.find_last_of(":)") + 1);
    return Text::IsAsciiLetter(signature.front()) ? signature : std::string_view();
}

template <class E>
inline constexpr auto Names = []<int... Offset>(std::integer_sequence<int, Offset...>) {
    return std::array{Spelling<static_cast<E>(Lowest + Offset)>()...};
}
(std::make_integer_sequence<int, Count>());

} // namespace Detail

/// Empty for a value that no member has.
template <Scoped E>
constexpr std::string_view NameOf(E value) {
    const std::int64_t offset = static_cast<std::int64_t>(value) - Detail::Lowest;
    return offset >= 0 && offset < Detail::Count ? Detail::Names<E>[static_cast<std::size_t>(offset)] : "";
}

template <Scoped E>
constexpr bool IsDefined(E value) {
    return !NameOf(value).empty();
}

/// The member of that name, in any letter case.
template <Scoped E>
std::optional<E> Find(std::string_view name) {
    for (int offset = 0; offset < Detail::Count && !name.empty(); ++offset)
        if (Text::EqualsIgnoringCase(Detail::Names<E>[static_cast<std::size_t>(offset)], name))
            return static_cast<E>(Detail::Lowest + offset);
    return std::nullopt;
}

/// Reads a name, a combination of flags such as "Land, Water", or any number.
template <Scoped E>
std::optional<E> TryParse(std::string_view text) {
    if (const std::optional<std::int32_t> number = ParsingUtils::TryParseInt(text))
        return static_cast<E>(*number);
    std::int64_t bits = 0;
    for (const std::string_view name : Text::Split(text, ',')) {
        const std::optional<E> member = Find<E>(Text::Trim(name));
        if (!member)
            return std::nullopt;
        bits |= static_cast<std::int64_t>(*member);
    }
    return static_cast<E>(bits);
}

} // namespace Enum
