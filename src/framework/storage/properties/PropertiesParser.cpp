/*
 * Both readers run the same loop over the lines and differ by the Source they pass to it, which
 * decides whether "#" lines are skipped and whether a repeated key is logged.
 */
#include "framework/storage/properties/PropertiesParser.h"

#include "base/Log.h"
#include "base/text/Text.h"

namespace {

enum class Source { File, Reply };

PropertyMap ParseLines(std::string_view text, Source source) {
    PropertyMap properties;
    for (const std::string_view line : Text::Split(text, '\n')) {
        if (!Text::Contains(line, "=") || (source == Source::File && line.starts_with('#')))
            continue;
        // Cutting at the first "=" lets a value hold more of them: "a = b=c" gives the key "a" and
        // the value "b=c".
        const auto [left, right] = Text::SplitAtFirst(line, '=');
        const std::string_view key = Text::Trim(left);
        if (source == Source::Reply && properties.Contains(key))
            Log::Warning("Result dictionary already contains key {}", Text::Quote(key));
        properties.Set(key, std::string(Text::Trim(right)));
    }
    return properties;
}

} // namespace

PropertyMap KVB::PropertiesParser::ParsePropertyFileFormat(std::string_view text) {
    return ParseLines(text, Source::File);
}

PropertyMap TALMOEngine::Parser::ParsePropertyFileFormat(std::string_view text) {
    return ParseLines(text, Source::Reply);
}
