#pragma once

#include <string>
#include <string_view>

/// What texts in Arabic and Persian need on their way to a label. The label itself joins the letters and orders each
/// line, which is the only way for wrapped lines to come out in the right order.
namespace KVB::Translation::ArabicScript {

/// Colours a text the way that translations in this script do, with the tags written backwards.
std::string ColorBackwards(std::string_view text, std::string_view colorCode);

/// Turns backwards colour tags into those that a label reads.
std::string Fix(std::string_view text);

bool HasLetters(std::string_view text);

} // namespace KVB::Translation::ArabicScript
