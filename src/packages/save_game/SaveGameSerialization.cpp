/*
 * Turns a dictionary tree into bytes or Base64 text and back; the text is the byte form encoded
 * once more, so both ways of reading share the same check of the root.
 */
#include "packages/save_game/SaveGameSerialization.h"

#include "base/save/SaveCodec.h"
#include "base/text/Base64.h"

namespace SaveGame::SaveGameSerialization {

std::string ToBytes(const Save::DictionaryPtr& dictionary) {
    return Save::SerializeObject(dictionary, Save::Storables::Refuse);
}

Save::DictionaryPtr FromBytes(std::string_view bytes) {
    const Save::Value root = Save::DeserializeObject(bytes, Save::Storables::Refuse);
    // Data that decodes well can still have a list or a plain value at its root, and callers count
    // on a dictionary.
    if (!root.Is<Save::DictionaryPtr>())
        throw FormatError("Stream doesn't start with root dictionary.");
    return root.As<Save::DictionaryPtr>();
}

std::string ToBase64String(const Save::DictionaryPtr& dictionary) {
    return Base64::Encode(ToBytes(dictionary));
}

Save::DictionaryPtr FromBase64String(std::string_view text) {
    return FromBytes(Base64::Decode(text));
}

} // namespace SaveGame::SaveGameSerialization
