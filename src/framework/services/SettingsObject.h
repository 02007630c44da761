#pragma once

#include "base/OrderedMap.h"

namespace TALMOEngine {

/// Texts by key, each with a default and with a value for any platform that needs its own.
class PlatformDependentSettings {
public:
    explicit PlatformDependentSettings(const std::vector<std::string>& keys = {});

    /// Adds lines of the form "key = default" and "key.android = value"; likewise for ios, windowsStore, osxStore and
    /// amazon.
    void Read(std::string_view text);
    /// Android's value, whose rules this build follows; or else the default, or else nothing.
    std::string GetSetting(std::string_view key) const;

private:
    OrderedMap<std::string, std::string> _values;
};

/// The part of `SettingsObject` that is the same for every type.
class SettingsObjectBase {
public:
    virtual ~SettingsObjectBase() = default;

    /// An empty setting gives the default, with a warning.
    std::string GetSetting(std::string_view key, std::string defaultValue) const;

protected:
    void Load();

private:
    virtual std::vector<std::string> Keys() const = 0;

    PlatformDependentSettings _platformDependent;
};

/// Base of a group of settings that lie in the content, in a text file named like the class.
template <class T>
class SettingsObject : public SettingsObjectBase {
public:
    /// Reads the file again; without one, every setting is empty.
    static const T& Instance() {
        static T instance;
        instance.Load();
        return instance;
    }
};

} // namespace TALMOEngine
