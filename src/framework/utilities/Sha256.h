#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace TALMO::Core::Crypto {

/// The SHA-256 hash of FIPS 180-4.
class Sha256 {
public:
    static constexpr std::size_t BlockSize = 64;

    /// Of all the pieces, one after the other.
    static Sha256 HashBytes(std::initializer_list<std::string_view> pieces);
    /// The 32 bytes of the digest.
    std::string HashToBytes() const;

private:
    Sha256() = default;
    void Compress(std::string_view block);

    std::array<std::uint32_t, 8> _state{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                        0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
};

/// The keyed hash of RFC 2104 over `Sha256`.
class HmacSha256 {
public:
    explicit HmacSha256(std::string_view key);
    std::string ComputeHash(std::string_view message) const;

private:
    std::string KeyXor(char pad) const;

    std::string _key;
};

} // namespace TALMO::Core::Crypto
