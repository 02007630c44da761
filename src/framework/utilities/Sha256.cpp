/*
 * Computes SHA-256 digests and, on top of them, keyed hashes. `HashBytes` joins and pads the whole
 * message in memory, then feeds it block by block to `Compress`, which folds each block into
 * `_state`. `HmacSha256` prepares its key once and runs two hashes for each message, the second
 * over the digest of the first.
 */
#include "framework/utilities/Sha256.h"

#include <algorithm>
#include <bit>

namespace TALMO::Core::Crypto {
namespace {

/// The first 32 bits of the fractions of the cube roots of the first 64 primes.
constexpr std::array<std::uint32_t, 64> RoundConstants{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

void AppendBigEndian(std::string& bytes, std::uint64_t value, int size) {
    // The size drops before the shift, so a 4-byte value is shifted by 24, 16, 8 and 0, and the
    // cast keeps the lowest byte each time.
    while (size-- > 0)
        bytes += static_cast<char>(value >> size * 8);
}

} // namespace

Sha256 Sha256::HashBytes(std::initializer_list<std::string_view> pieces) {
    std::string message;
    for (const std::string_view piece : pieces)
        message += piece;
    // Taken before padding, because the trailer must hold the length of the message alone.
    const std::uint64_t bits = message.size() * 8;
    message += '\x80';
    // Leaves exactly eight bytes for the length. A 3-byte message is 4 bytes with its marker and
    // gets 52 zeros, making one block of 64; a 56-byte one gets 63 and fills two. The outer
    // remainder turns 64 zeros into none when the block is already full, as with 55 bytes.
    message.append((BlockSize - (message.size() + sizeof bits) % BlockSize) % BlockSize, '\0');
    AppendBigEndian(message, bits, sizeof bits);

    Sha256 hash;
    for (std::size_t offset = 0; offset < message.size(); offset += BlockSize)
        hash.Compress(std::string_view(message).substr(offset, BlockSize));
    return hash;
}

std::string Sha256::HashToBytes() const {
    std::string bytes;
    for (const std::uint32_t word : _state)
        AppendBigEndian(bytes, word, sizeof word);
    return bytes;
}

void Sha256::Compress(std::string_view block) {
    using std::rotr;
    std::array<std::uint32_t, 64> schedule{};
    for (std::size_t i = 0; i < BlockSize; ++i)
        schedule[i / 4] = schedule[i / 4] << 8 | static_cast<std::uint8_t>(block[i]);
    for (std::size_t i = 16; i < schedule.size(); ++i) {
        const std::uint32_t early = schedule[i - 15];
        const std::uint32_t late = schedule[i - 2];
        schedule[i] = schedule[i - 16] + (rotr(early, 7) ^ rotr(early, 18) ^ early >> 3) + schedule[i - 7] +
                      (rotr(late, 17) ^ rotr(late, 19) ^ late >> 10);
    }

    std::array<std::uint32_t, 8> working = _state;
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        // These are copies of the previous round's values; unsigned sums wrap at 32 bits, as the
        // algorithm requires.
        const auto [a, b, c, d, e, f, g, h] = working;
        const std::uint32_t first =
            h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + RoundConstants[i] + schedule[i];
        const std::uint32_t second = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        working = {first + second, a, b, c, d + first, e, f, g};
    }
    // Adding to the old state, rather than replacing it, chains each block to those before it.
    std::ranges::transform(_state, working, _state.begin(), std::plus());
}

HmacSha256::HmacSha256(std::string_view key)
    : _key(key.size() > Sha256::BlockSize ? Sha256::HashBytes({key}).HashToBytes() : std::string(key)) {
    // Zeros fill a shorter key, or the 32-byte digest of a long one, up to the block size.
    _key.resize(Sha256::BlockSize);
}

std::string HmacSha256::ComputeHash(std::string_view message) const {
    // The padded key is a temporary that lives until the whole statement ends, so the view of it
    // stays valid while it is hashed.
    const std::string inner = Sha256::HashBytes({KeyXor(0x36), message}).HashToBytes();
    return Sha256::HashBytes({KeyXor(0x5C), inner}).HashToBytes();
}

std::string HmacSha256::KeyXor(char pad) const {
    std::string padded = _key;
    for (char& byte : padded)
        byte ^= pad;
    return padded;
}

} // namespace TALMO::Core::Crypto
