/*
 * Text helpers over UTF-8 bytes. White space is judged by whole decoded characters, while
 * searching and splitting work on bytes and case changes touch ASCII letters only. Trimming and
 * splitting return views into the caller's text, valid only as long as that text is; the functions
 * that change text return a new string.
 */
#include "base/text/Text.h"

#include "base/text/Utf8.h"

#include <fmt/format.h>

#include <algorithm>

namespace Text {
namespace {

/// Pasted and translated text brings no-break and ideographic spaces along.
bool IsWhiteSpace(char32_t c) {
    constexpr std::u32string_view Others = U"\x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    if (c < 0x80)
        return c == ' ' || (c >= '\t' && c <= '\r');
    return (c >= 0x2000 && c <= 0x200A) || Others.find(c) != std::u32string_view::npos;
}

// Setting bit 0x20 lowers a letter but would turn "@" into a backquote, hence the letter check.
char LowerAscii(char c) {
    return IsAsciiLetter(c) ? static_cast<char>(c | 0x20) : c;
}

} // namespace

std::string_view Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string_view TrimStart(std::string_view text) {
    for (std::string_view rest = text; !rest.empty() && IsWhiteSpace(Utf8::Take(rest));)
        text = rest;
    return text;
}

std::string_view TrimEnd(std::string_view text) {
    while (!text.empty()) {
        std::size_t last = text.size() - 1;
        // Steps back over continuation bytes to the start of the last character: the ideographic
        // space is E3 80 80, and only the whole of it is recognized.
        while (last > 0 && (text[last] & 0xC0) == 0x80)
            --last;
        if (!TrimStart(text.substr(last)).empty())
            break;
        text = text.substr(0, last);
    }
    return text;
}

bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerAscii);
    return lower;
}

std::string ToUpperAscii(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(),
                           [](char c) { return IsAsciiLetter(c) ? static_cast<char>(c & ~0x20) : c; });
    return upper;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search resumes after each match, so inserted text is not searched again. An empty `from`
    // would match at 0 forever, so it leaves the text unchanged.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

// Gives one piece more than there are separators: "a,,b" is a, an empty piece and b, and an empty
// text is one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1))
        pieces.push_back(text.substr(0, at));
    pieces.push_back(text);
    return pieces;
}

std::pair<std::string_view, std::string_view> SplitAtFirst(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == std::string_view::npos ? std::string_view() : text.substr(at + 1)};
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        lines.push_back(text.substr(0, text.find_first_of("\r\n")));
        text.remove_prefix(lines.back().size());
        // Takes "\r\n" as one break, and nothing at the end of the text. A final line break adds
        // no empty line.
        text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(text.size(), 1));
    }
    return lines;
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    // Works byte by byte, so é, stored as C3 A9, becomes %C3%A9.
    for (const char c : text) {
        if (IsAsciiLetter(c) || IsAsciiDigit(c) || Contains("-._~", {&c, 1}))
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string Quote(std::string_view text) {
    std::string quoted;
    std::string_view rest = text;
    for (std::string piece; !rest.empty(); piece.clear()) {
        std::string_view next = rest;
        const char32_t c = Utf8::Take(next);
        if (c == '"' || c == '\\')
            piece.append(1, '\\').append(1, static_cast<char>(c));
        else if (c == '\n')
            piece = "\\n";
        else if (c == '\r')
            piece = "\\r";
        else if (c == '\t')
            piece = "\\t";
        else if (c < 0x20 || (c >= 0x7F && c < 0xA0))
            piece = fmt::format("\\u{:04x}", static_cast<unsigned>(c));
        else
            Utf8::Append(piece, c);
        // The limit is checked for a whole piece, so neither an escape nor a multi-byte character
        // is cut; what is left in `rest` then brings the dots.
        if (quoted.size() + piece.size() > QuotedBytes)
            break;
        quoted += piece;
        rest = next;
    }
    return fmt::format("\"{}\"{} ({} bytes)", quoted, rest.empty() ? "" : "...", text.size());
}

} // namespace Text
