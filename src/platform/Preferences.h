#pragma once

#include "base/save/SaveValue.h"

namespace Platform {

template <class T>
concept Preference = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, std::string>;

/// A few loose values in a file of the data folder. Changes reach the disk by themselves, by the end of the frame.
class Preferences {
public:
    /// Reads the file; a damaged one is reported and counts as empty.
    Preferences();

    bool Has(std::string_view key) const { return _values->Contains(key); }
    /// The fallback stands in for a missing value and for one of another kind.
    template <Preference T>
    T Get(std::string_view key, T fallback) const {
        const Save::Value* value = _values->Find(key);
        return value && value->Is<T>() ? value->As<T>() : fallback;
    }
    template <Preference T>
    void Set(std::string_view key, T value) {
        _values->Set(key, std::move(value));
        _hasChanged = true;
    }
    void Remove(std::string_view key) { _hasChanged |= _values->Remove(key); }
    void Clear();

    /// Writes the file if anything has changed. A failure is logged, and tried again with the next change.
    void Flush();
    /// At the end of a run, also has another go at a write that failed.
    void FlushForTheLastTime();

private:
    Save::DictionaryPtr _values = Save::NewDictionary();
    bool _hasChanged = false;
    bool _hasFailed = false;
};

} // namespace Platform
