#pragma once

#include <memory>
#include <string>

namespace KVB::Translation {

/// A recipe for a text, which is followed in whatever language is current when the text is shown.
class ILocalizedString {
public:
    virtual ~ILocalizedString() = default;

    virtual std::string Translate() const = 0;
    /// The recipe itself, for logs.
    virtual std::string ToString() const = 0;
};

/// How displayable text is passed around: an immutable `ILocalizedString`, or none. It is as cheap to copy as a shared
/// pointer. The functions of `Localization` make them.
class LocalizedString {
public:
    LocalizedString() = default;
    LocalizedString(std::nullptr_t) {}
    explicit LocalizedString(std::shared_ptr<const ILocalizedString> recipe) : _recipe(std::move(recipe)) {}

    /// None gives the empty text.
    std::string Translate() const { return _recipe ? _recipe->Translate() : std::string(); }
    std::string ToString() const { return _recipe ? _recipe->ToString() : std::string(); }

    explicit operator bool() const { return _recipe != nullptr; }
    /// A value equals only its copies.
    friend bool operator==(const LocalizedString&, const LocalizedString&) = default;

private:
    std::shared_ptr<const ILocalizedString> _recipe;
};

} // namespace KVB::Translation

using KVB::Translation::LocalizedString;
