#pragma once

#include "base/save/SaveValue.h"

/// Between JSON text and trees of plain values: dictionaries, lists, texts, doubles, booleans and null.
namespace Json::JsonTool {

/// Deeper nesting is refused in both directions, so that no input can exhaust the stack.
inline constexpr int MaxDepth = 128;

/// It is lenient: commas are optional, and whatever follows the first value is ignored. It never throws; a failure
/// gives null.
Save::Value Decode(std::string_view json, bool& success);
Save::Value Decode(std::string_view json);

/// On one line, in ASCII. Nothing when the tree holds what JSON cannot: a storable, an infinity or not-a-number. Throws
/// `InvalidCastError` for a lone character.
std::optional<std::string> Encode(const Save::Value& value);

/// With 15 significant digits at most.
std::string NumberText(double number);

} // namespace Json::JsonTool
