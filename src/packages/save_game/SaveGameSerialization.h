#pragma once

#include "base/save/SaveValue.h"

/// The save format as the support libraries use it: the root is a dictionary, and there are no storables.
namespace SaveGame::SaveGameSerialization {

std::string ToBytes(const Save::DictionaryPtr& dictionary);
Save::DictionaryPtr FromBytes(std::string_view bytes);

std::string ToBase64String(const Save::DictionaryPtr& dictionary);
Save::DictionaryPtr FromBase64String(std::string_view text);

} // namespace SaveGame::SaveGameSerialization
