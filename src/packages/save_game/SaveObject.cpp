/*
 * Turns the typed view of a save tree into bytes, Base64 or readable text, starting from the
 * view's own node, and makes views of freshly decoded trees.
 */
#include "packages/save_game/SaveObject.h"

#include "base/text/Text.h"
#include "packages/save_game/SaveGameSerialization.h"

namespace SaveGame {
namespace {

// Recurses through dictionaries and lists; other kinds, arrays included, go to the value's own
// `ToString`. Keys are neither quoted nor escaped, so the text cannot be read back reliably.
std::string Render(const Save::Value& value) {
    const auto renderEntry = [](const auto& entry) { return entry.first + ':' + Render(entry.second); };
    if (const auto* dictionary = value.If<Save::DictionaryPtr>())
        return '{' + Text::Join(**dictionary | std::views::transform(renderEntry), ",") + '}';
    if (const auto* list = value.If<Save::ListPtr>())
        return '[' + Text::Join(**list | std::views::transform(Render), ",") + ']';
    return value.IsNull() ? "null" : value.ToString();
}

} // namespace

SaveObject SaveObject::FromBytes(std::string_view bytes) {
    return SaveObject(SaveGameSerialization::FromBytes(bytes));
}

SaveObject SaveObject::FromBase64String(std::string_view text) {
    return SaveObject(SaveGameSerialization::FromBase64String(text));
}

std::string SaveObject::ToBytes() const {
    return SaveGameSerialization::ToBytes(Node());
}

std::string SaveObject::ToBase64String() const {
    return SaveGameSerialization::ToBase64String(Node());
}

std::string SaveObject::ToString() const {
    return Render(Node());
}

SaveObject SaveObject::GetOrCreateObject(std::string_view key) {
    // A key that holds null or another kind counts as present: it is not replaced, and the read
    // below throws.
    if (!Contains(key))
        Set(key, SaveObject());
    // The view shares the node that the tree holds, so writes through it reach the tree.
    return GetStorageDict(key);
}

} // namespace SaveGame
