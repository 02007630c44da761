#pragma once

#include "base/OrderedMap.h"

/// Readers of "key = value" lines. Both sides are trimmed, a line without "=" is skipped, and of a repeated key the
/// last value counts.
using PropertyMap = OrderedMap<std::string, std::string>;

namespace KVB::PropertiesParser {

/// For balance files, in which a line that begins with "#" is a comment.
PropertyMap ParsePropertyFileFormat(std::string_view text);

} // namespace KVB::PropertiesParser

namespace TALMOEngine {

namespace Parser {

/// For the game server's replies, which have no comments. A repeated key is logged.
PropertyMap ParsePropertyFileFormat(std::string_view text);

} // namespace Parser

class PropertyListSerializationException : public Error {
public:
    using Error::Error;
};

} // namespace TALMOEngine
