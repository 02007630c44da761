#pragma once

#include "base/save/SaveValue.h"

/// What the save encoder and decoder agree on.
namespace Save::Tags {

inline constexpr char Null = 'n';
inline constexpr char False = '0';
inline constexpr char True = '1';
inline constexpr char Decimal = 'a';
inline constexpr char NewText = '$';
inline constexpr char KnownText = '#';
inline constexpr char Dictionary = '{';
inline constexpr char List = '[';
inline constexpr char Array = ']';
inline constexpr char Storable = '@';

/// The tags of the kinds whose payload is simply their bits.
template <class T>
inline constexpr char Of = 0;
template <>
inline constexpr char Of<std::int8_t> = 'b';
template <>
inline constexpr char Of<std::uint8_t> = 'B';
template <>
inline constexpr char Of<std::int16_t> = 's';
template <>
inline constexpr char Of<std::uint16_t> = 'S';
template <>
inline constexpr char Of<std::int32_t> = 'i';
template <>
inline constexpr char Of<std::uint32_t> = 'I';
template <>
inline constexpr char Of<std::int64_t> = 'l';
template <>
inline constexpr char Of<std::uint64_t> = 'L';
template <>
inline constexpr char Of<char16_t> = 'c';
template <>
inline constexpr char Of<float> = 'f';
template <>
inline constexpr char Of<double> = 'd';

/// Far beyond any real tree, and far short of the end of the stack. The encoder keeps to it too, so that whatever is
/// written can be read.
inline constexpr int MaxDepth = 100;

} // namespace Save::Tags
