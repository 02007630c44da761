#include "framework/storage/Serializing.h"

#include "engine/scene/Object.h"
#include "framework/storage/Storage.h"

namespace TALMOEngine {

void Serializing::Serialize() {
    if (_access == Access::ReadOnly)
        return;
    if (_isDeserializing) {
        _pendingSerialize = true;
        return;
    }
    if (CheckKey("Serializing")) {
        if (!_started)
            Deserialize();
        Save::Dictionary& root = Root();
        if (!root.Contains(_storageKey))
            root.Add(_storageKey, Save::NewDictionary());
        const Save::DictionaryPtr record = root.At(_storageKey).As<Save::DictionaryPtr>();
        _isSerializing = true;
        Owner().Send(&ISerializingListener::OnSerialize, record);
        Owner().Send(&ISerializingListener::OnSerialized);
        _isSerializing = false;
    }
    if (std::exchange(_pendingDeserialize, false))
        Deserialize();
}

void Serializing::Deserialize() {
    if (_isSerializing) {
        _pendingDeserialize = true;
        return;
    }
    _started = true;
    if (CheckKey("Deserializing")) {
        _isDeserializing = true;
        // Every record this component writes is a dictionary: anything else is damage, and the object starts afresh
        // rather than failing to load. Listeners get a copy, because the entry moves when they add to the root.
        if (const Save::Value* record = Root().Find(_storageKey); record && !record->Is<Save::DictionaryPtr>()) {
            Log::Error("The record {} of {} is not a dictionary, and starts afresh.", _storageKey, Owner().Name());
            Root().Set(_storageKey, Save::NewDictionary());
        } else if (record) {
            Owner().Send(&ISerializingListener::OnDeserialize, Save::Value(*record));
        }
        Owner().Send(&ISerializingListener::OnDeserialized);
        _isDeserializing = false;
    }
    if (std::exchange(_pendingSerialize, false))
        Serialize();
}

void Serializing::Delete() {
    if (!_storageKey.empty())
        Root().Remove(_storageKey);
}

void Serializing::Rename(std::string newKey) {
    const Save::Value* old = _storageKey.empty() ? nullptr : Root().Find(_storageKey);
    Save::Value record = old ? *old : Save::NewDictionary();
    Delete();
    _storageKey = std::move(newKey);
    Root().Set(_storageKey, std::move(record));
}

void Serializing::Import(Save::DictionaryPtr values) {
    if (!CheckKey("Importing"))
        return;
    Root().Set(_storageKey, std::move(values));
    Deserialize();
}

std::string Serializing::DictToString(const Save::Dictionary& dictionary) {
    std::string text;
    for (const auto& [key, value] : dictionary)
        text += fmt::format(R"({}"{}" => "{}")", text.empty() ? "{ " : ", ", key, value.ToString());
    return text + " }";
}

void Serializing::OnStart() {
    // An object that has no key yet, such as a building still being placed, warns that it is not saved, and is given
    // its key when it is placed.
    if (!_started)
        Deserialize();
}

Save::Dictionary& Serializing::Root() const {
    return TALMO::Storage::Storage::Get(_lifecycle)->Root();
}

bool Serializing::CheckKey(std::string_view activity) const {
    if (_storageKey.empty())
        Log::Warning("{} with empty StorageKey in {}.", activity, Owner().Name());
    return !_storageKey.empty();
}

} // namespace TALMOEngine
