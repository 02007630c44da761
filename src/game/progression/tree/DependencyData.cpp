/*
 * Reads a node's properties as text and turns them into numbers, flags and rewards, with a default
 * for what is missing or unreadable. Each lookup goes through GetProperty, which asks the
 * overrides in the saved record before the description. ResetRecord writes those overrides, so
 * they last as long as the record does.
 */
#include "game/progression/tree/DependencyData.h"

#include "base/Log.h"
#include "base/text/ParsingUtils.h"
#include "base/text/Text.h"

namespace Engine::DependencyTree {
namespace {

constexpr std::string_view OverridesKey = "OverriddenProperties";

} // namespace

std::string DependencyData::GetProperty(std::string_view key) const {
    const auto overrides = GetPersistent<Save::DictionaryPtr>(OverridesKey, nullptr);
    // An override that isn't a string still hides the description's value and gives an empty text.
    if (const Save::Value* value = overrides ? overrides->Find(key) : nullptr)
        return value->Is<std::string>() ? value->As<std::string>() : "";
    const std::string* value = _properties.Find(key);
    return value ? *value : "";
}

float DependencyData::ValueModifier() const {
    return ParsingUtils::TryParseFloat(GetProperty("value-modifier")).value_or(1);
}

TALMOEngine::Currencies DependencyData::Reward() const {
    const std::string text = GetProperty("reward");
    return text.empty() ? TALMOEngine::Currencies()
                        : TALMOEngine::Currencies::TryParse(text).value_or(TALMOEngine::Currencies());
}

// A plain title wins over a quantity title. Half a pair still counts as one, so a caller may find
// the singular or the plural empty.
bool DependencyData::IsQuantityTitle() const {
    constexpr std::string_view Advice = "Please check your DependencyTree xml-file for mistakes.";
    if (TitleSingular().empty() && TitlePlural().empty())
        return false;
    if (!Title().empty()) {
        Log::Warning(
            "Dependency {} has a non-quantity string as a title ({}),  but also defines a quantity string as title. {}",
            _identifier, Title(), Advice);
        return false;
    }
    if (TitleSingular().empty() || TitlePlural().empty())
        Log::Warning("Dependency {} has a quantity string as a title, but has no value for the {} variant. {}",
                     _identifier, TitleSingular().empty() ? "singular" : "plural", Advice);
    return true;
}

void DependencyData::SetPersistent(std::string_view key, Save::Value value) {
    if (_persistentState)
        _persistentState->Set(key, std::move(value));
    else
        Log::Warning("Trying to set persistent property '{}', but the dependency has no persistent state.", key);
}

void DependencyData::ResetRecord(const Properties* overrides) {
    if (!_persistentState) {
        if (overrides)
            Log::Warning(
                "You are trying to override properties for a dependency, but the dependency has no persistent state.");
        return;
    }
    // This drops earlier overrides too, so a reset without new ones brings back the description's
    // values.
    _persistentState->Clear();
    if (!overrides)
        return;
    const Save::DictionaryPtr stored = Save::NewDictionary();
    // The values are stored as strings, the one kind that GetProperty accepts from an override.
    for (const auto& [key, value] : *overrides)
        stored->Set(key, value);
    _persistentState->Set(OverridesKey, stored);
}

int DependencyData::Number(std::string_view key, int fallback) const {
    // Most are missing, and this is asked at every change of a watched value.
    const std::string text = GetProperty(key);
    // An empty text skips the parsing; one such as "abc" is parsed, fails and gives the fallback
    // as well.
    return text.empty() ? fallback : ParsingUtils::TryParseInt(text).value_or(fallback);
}

bool DependencyData::Flag(std::string_view key, bool fallback) const {
    // " TRUE " counts as true. A word that is neither true nor false, such as "yes", gives the
    // fallback.
    const std::string word = Text::ToLowerAscii(Text::Trim(GetProperty(key)));
    return word == "true" || (word != "false" && fallback);
}

} // namespace Engine::DependencyTree
