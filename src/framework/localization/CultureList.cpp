// Reads the list of cultures.

#include "base/Errors.h"
#include "base/Log.h"
#include "engine/resources/Resources.h"
#include "framework/localization/Culture.h"
#include "framework/storage/xml/XMLParser.h"

namespace KVB::Translation::Localization {
namespace {

constexpr std::string_view CulturesRootNodeName = "Cultures";
constexpr std::string_view CultureNodeName = "Culture";
constexpr std::string_view CultureNameNodeName = "Name";
constexpr std::string_view CultureIdentifierNodeName = "Identifier";
constexpr std::string_view CultureTextAssetNodeName = "TextAsset";

// Lets callers pass over text and other children that are not elements. The view is lazy, so the
// node must outlive it.
auto ElementsOf(const XMLNode& node) {
    return node.Children() |
           std::views::filter([](const auto& child) { return child->Type() == XMLNodeType::Element; });
}

// Takes the first text child. Callers copy the value at once, so nothing they keep depends on the
// tree.
const std::string& TextOf(const XMLNode& element) {
    for (const auto& child : element.Children())
        if (child->Type() == XMLNodeType::Text)
            return child->Value();
    throw FormatError("TALMO Localization: A " + element.Value() + " node has no text");
}

/// The value of the elements of that name, of which there should be exactly one.
std::optional<std::string> SoleValue(const XMLNode& culture, std::string_view name) {
    std::optional<std::string> value;
    for (const auto& element : ElementsOf(culture)) {
        if (element->Value() != name)
            continue;
        if (value)
            Log::Warning("TALMO Localization: Encountered a second {0} node for a Culture (existing {0} '{1}')", name,
                         *value);
        // Assigned after the warning, which therefore quotes the old value. The last element wins:
        // "A" and then "B" logs "A" and returns "B".
        value = TextOf(*element);
    }
    return value;
}

// The culture is added in the last step, so one that throws on the way leaves the list as it was.
void ReadCulture(const XMLNode& node, std::vector<Culture>& cultures) {
    std::vector<std::string> names;
    for (const auto& element : ElementsOf(node))
        if (element->Value() == CultureNameNodeName)
            names.push_back(TextOf(*element));
    const std::optional<std::string> identifier = SoleValue(node, CultureIdentifierNodeName);
    const std::optional<std::string> textAsset = SoleValue(node, CultureTextAssetNodeName);

    // A name is indispensable because the culture data is made from the first one. A missing
    // identifier or text asset is only logged, and becomes an empty string.
    if (names.empty()) {
        Log::Warning("TALMO Localization: No Names encountered for a Culture (skipping)");
        return;
    }
    if (!textAsset)
        Log::Warning("TALMO Localization: No TextAsset encountered for a Culture");
    if (!identifier)
        Log::Warning("TALMO Localization: No Identifier encountered for a Culture");
    // Throws if the language of the first name is unknown; the other names are not checked.
    const CultureInfo info(names.front());
    // The values must follow the order of the fields in `Culture`.
    cultures.push_back({identifier.value_or(""), names, info, textAsset.value_or("")});
}

// Logs an `Error` instead of passing it on. It is used at two levels: around each culture, so that
// a bad entry costs only itself, and around the whole list, so that a bad document leads to the
// fallback.
void Survive(auto step) {
    try {
        step();
    } catch (const Error& error) {
        Log::Error(Describe(error));
    }
}

void ReadList(const std::string& xml, std::vector<Culture>& cultures) {
    // A list that could not be loaded arrives here as an empty string.
    const std::shared_ptr<XMLNode> root = XMLParser().Parse(xml);
    if (!root)
        throw FormatError("TALMO Localization: The list of cultures is missing or empty");
    if (root->Value() != CulturesRootNodeName)
        throw FormatError("TALMO Localization: Unexpected document element: " + root->Value());

    for (const auto& element : ElementsOf(*root)) {
        if (element->Value() == CultureNodeName)
            Survive([&] { ReadCulture(*element, cultures); });
        else
            Log::Warning("TALMO Localization: Encountered an unexpected element in Cultures: {}", element->Value());
    }
}

} // namespace

std::vector<Culture> LoadCultures() {
    std::vector<Culture> cultures;
    Survive([&] { ReadList(Engine::Resources::LoadText(CulturesFile).value_or(""), cultures); });
    // Reached with nothing when the document is unusable or no entry survived. Callers such as
    // `ChooseCulture` take the first element unasked, so one culture is put in, with no text
    // asset.
    if (cultures.empty()) {
        const std::string name(FallbackLanguageCulture);
        cultures.push_back({std::string(FallbackLanguageIdentifier), {name}, CultureInfo(name), {}});
    }
    return cultures;
}

} // namespace KVB::Translation::Localization
