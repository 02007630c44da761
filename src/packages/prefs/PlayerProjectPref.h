/*
 * Holds one preference in memory beside its key and offers a debug row to edit it. Reads come from
 * the field, and `SetValue` is the one way to change it and reach `Save`. The row picks its
 * control at compile time from `T` and hands the result to `SetValue`, so drawing it repeatedly
 * writes nothing while the value stays the same. The aliases at the end pair types with their
 * stored forms.
 */
#pragma once

#include "base/text/Format.h"
#include "base/text/ParsingUtils.h"
#include "packages/prefs/PlayerProjectPrefs.h"

namespace ProjectPrefsTool {

/// An immediate-mode form: each control shows a value, and gives back what the user has made of it.
class IDebugForm {
public:
    virtual ~IDebugForm() = default;

    virtual void Label(std::string_view text, float width) = 0;
    virtual bool CheckBox(std::string_view label, bool isChecked) = 0;
    virtual std::string TextField(std::string text) = 0;
    // `selected` and the result are positions in `names`.
    virtual int SelectionGrid(int selected, std::span<const std::string_view> names) = 0;
};

/// One preference, read when this is made and written whenever it changes. `Load` and `Save` are its stored form.
template <class T, T (*Load)(std::string_view, T), void (*Save)(std::string_view, T)>
class PlayerProjectPref {
public:
    PlayerProjectPref(std::string key, T defaultValue)
        : _key(std::move(key)), _value(Load(_key, std::move(defaultValue))) {}

    const T& Value() const { return _value; }
    void SetValue(T value) {
        // Compares with the value held here, not with the store, so a change made there by other
        // code goes unnoticed.
        if (value == _value)
            return;
        _value = std::move(value);
        Save(_key, _value);
    }

    /// One row in which the value can be edited.
    void DrawEditorGUI(IDebugForm& form, std::string_view label) { SetValue(DrawEditFieldGUI(form, label)); }

private:
    T DrawEditFieldGUI(IDebugForm& form, std::string_view label) const {
        if constexpr (std::same_as<T, bool>) {
            return form.CheckBox(label, _value);
        } else {
            form.Label(label, 200);
            // Text that does not parse as a number gives back the current value, so nothing is
            // saved for it.
            if constexpr (std::same_as<T, std::string>)
                return form.TextField(_value);
            else if constexpr (Enum::Scoped<T>)
                return DrawChoice(form);
            else
                return ParsingUtils::TryParse<T>(form.TextField(Text::ToString(_value))).value_or(_value);
        }
    }

    T DrawChoice(IDebugForm& form) const {
        std::vector<std::string_view> names;
        // Entries without a name are left out, so a position here is not the enum's number: from
        // "A", "" and "B", the choice "B" is 1.
        std::ranges::remove_copy(Enum::Detail::Names<T>, std::back_inserter(names), std::string_view());
        const auto current = std::ranges::find(names, Enum::NameOf(_value));
        const int chosen =
            form.SelectionGrid(current != names.end() ? static_cast<int>(current - names.begin()) : 0, names);
        // `at` throws for a position outside the list, a negative one included. The name came from
        // the enum itself, so the result of `Find` is used unchecked.
        return *Enum::Find<T>(names.at(static_cast<std::size_t>(chosen)));
    }

    // Must stay declared before `_value`: members are initialised in this order, and loading the
    // value reads the key.
    std::string _key;
    T _value;
};

using PlayerProjectPrefBool = PlayerProjectPref<bool, PlayerProjectPrefs::GetBool, PlayerProjectPrefs::SetBool>;
using PlayerProjectPrefInt = PlayerProjectPref<int, PlayerProjectPrefs::GetInt, PlayerProjectPrefs::SetInt>;
using PlayerProjectPrefFloat = PlayerProjectPref<float, PlayerProjectPrefs::GetFloat, PlayerProjectPrefs::SetFloat>;
using PlayerProjectPrefString =
    PlayerProjectPref<std::string, PlayerProjectPrefs::GetString, PlayerProjectPrefs::SetString>;
template <Enum::Scoped E>
using PlayerProjectPrefEnum = PlayerProjectPref<E, PlayerProjectPrefs::GetEnum<E>, PlayerProjectPrefs::SetEnum<E>>;

} // namespace ProjectPrefsTool
