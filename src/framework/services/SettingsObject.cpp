/*
 * Reads settings from a text resource and answers by key, trying Android's value, then the shared
 * one, then the caller's default. Each load starts again from empty entries for the declared keys,
 * so no value of an earlier load remains.
 */
#include "framework/services/SettingsObject.h"

#include "base/Log.h"
#include "base/TypeName.h"
#include "base/text/Text.h"
#include "engine/resources/Resources.h"

namespace TALMOEngine {

PlatformDependentSettings::PlatformDependentSettings(const std::vector<std::string>& keys) {
    for (const std::string& key : keys)
        _values.Set(key, {});
}

void PlatformDependentSettings::Read(std::string_view text) {
    for (const std::string_view line : Text::Lines(text)) {
        const auto [key, value] = Text::SplitAtFirst(line, '=');
        _values.Set(Text::Trim(key), std::string(Text::Trim(value)));
    }
}

std::string PlatformDependentSettings::GetSetting(std::string_view key) const {
    // For "url" this tries "url.android" and then "url"; an empty value counts as missing.
    for (const char* platform : {".android", ""})
        if (const std::string* value = _values.Find(std::string(key) + platform); value && !value->empty())
            return *value;
    return {};
}

std::string SettingsObjectBase::GetSetting(std::string_view key, std::string defaultValue) const {
    if (std::string value = _platformDependent.GetSetting(key); !value.empty())
        return value;
    Log::Warning("{}: Returning default value ('{}') for setting '{}'.", TypeName(typeid(*this)), defaultValue, key);
    return defaultValue;
}

void SettingsObjectBase::Load() {
    const std::string type = TypeName(typeid(*this));
    _platformDependent = PlatformDependentSettings(Keys());
    // Cuts the namespace off, so "A::B" loads "B". Without a colon, `npos + 1` is 0 and the whole
    // name is used.
    _platformDependent.Read(Engine::Resources::LoadText(type.substr(type.rfind(':') + 1)).value_or(""));
}

} // namespace TALMOEngine
