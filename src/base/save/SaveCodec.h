#pragma once

#include "base/save/SaveValue.h"

/// The byte format of every save file: one tagged value, big-endian, with each distinct text spelled out only once.
namespace Save {

/// The game's files hold storable objects; those of the support libraries do not.
enum class Storables { Allow, Refuse };

/// A failure while encoding, with the type of the value at which it arose. The failure itself is nested in it.
class CaughtException : public Error {
public:
    using Error::Error;
};

std::string SerializeObject(const Value& value, Storables storables = Storables::Allow);
/// The same into `bytes`, whose room is used again: what was there goes.
void SerializeObject(const Value& value, std::string& bytes, Storables storables = Storables::Allow);

/// Reads one value and ignores what follows. Whatever the bytes, it gives a value or throws an `Error`, and it
/// allocates no more than their length warrants.
Value DeserializeObject(std::string_view bytes, Storables storables = Storables::Allow);

/// The part of a stored type name that identifies the class.
std::string_view GetTypeFullName(std::string_view typeName);

/// The encoding of a dictionary as base64 text.
std::string DictToString(const DictionaryPtr& dictionary);
/// Null when null was encoded. Throws an `Error` for anything else that is not a dictionary.
DictionaryPtr StringToDict(std::string_view text);

/// Whether the value is of a kind that can be encoded, which all are but a storable of an unregistered class.
bool VerifyType(const Value& value, bool throwException = false);

/// A copy that shares no node with the original.
Value CloneObject(const Value& value);
DictionaryPtr CloneDictionary(const Dictionary& dictionary);

} // namespace Save
