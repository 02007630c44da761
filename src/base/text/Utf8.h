#pragma once

#include <string>
#include <string_view>

/// Between UTF-8 and code points. Whatever is malformed becomes the replacement character.
namespace Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

/// Takes the first code point off a text that is not empty.
char32_t Take(std::string_view& text);
void Append(std::string& text, char32_t codePoint);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
/// The same text, well-formed.
std::string Repair(std::string_view text);

/// In code points.
std::size_t Length(std::string_view text);
/// The first `count` code points.
std::string_view Prefix(std::string_view text, std::size_t count);

} // namespace Utf8
