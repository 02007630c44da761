/*
 * Both directions push bits into the low end of an accumulator and take them off in groups, 6 at a
 * time to encode and 8 to decode. Bits that shift off the top have already been used.
 */
#include "base/text/Base64.h"

#include "base/Errors.h"
#include "base/text/Text.h"

namespace Base64 {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string Encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const char byte : bytes) {
        bits = bits << 8 | static_cast<unsigned char>(byte);
        for (count += 8; count >= 6;)
            text += Alphabet[bits >> (count -= 6) & 0x3F];
    }
    // A lone byte "M" (0x4D) has given T for its top six bits; its last two, 01, become 010000,
    // which is Q, and padding makes it "TQ==".
    if (count > 0)
        text += Alphabet[bits << (6 - count) & 0x3F];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::string Decode(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    std::size_t length = 0;
    int padding = 0;
    for (const char c : text) {
        const std::size_t value = Alphabet.find(c);
        // After the first "=" a character of the alphabet is no longer taken and falls through to
        // the error.
        if (value != std::string_view::npos && padding == 0) {
            bits = bits << 6 | static_cast<unsigned>(value);
            count += 6;
            if (count >= 8) {
                count -= 8;
                bytes += static_cast<char>(bits >> count);
            }
        } else if (Text::IsBlank({&c, 1})) {
            continue;
        } else if (c != '=' || ++padding > 2) {
            throw FormatError("The input is not a valid Base-64 string.");
        }
        ++length;
    }
    if (length % 4 != 0)
        throw FormatError("Invalid length for a Base-64 string.");
    return bytes;
}

} // namespace Base64
