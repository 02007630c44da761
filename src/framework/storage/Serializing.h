#pragma once

#include "base/save/SaveValue.h"
#include "engine/scene/Component.h"
#include "framework/storage/StorageLifecycle.h"

namespace TALMOEngine {

/// For components that keep state in their object's record. `KVB::StorageDictionary(record)` gives a typed view.
class ISerializingListener {
public:
    virtual ~ISerializingListener() = default;

    /// Only when there is a record.
    virtual void OnDeserialize(const Save::Value& /*record*/) {}
    /// After every read, whether or not there was a record.
    virtual void OnDeserialized() {}
    /// The record is shared by the object's components and lasts between writes: each writes only its own keys.
    virtual void OnSerialize(const Save::DictionaryPtr& /*record*/) {}
    virtual void OnSerialized() {}
};

/// Keeps an object's record in a save tree, and has the object's other components read and write it.
///
/// The record is read at the start, or before the first write if that comes sooner. A write that is asked for during a
/// read happens once, right after it, and the other way round. An exception from a listener reaches the caller; after
/// one in a read nothing is written any more, so a half-loaded object cannot overwrite its record.
class Serializing final : public Engine::Component {
public:
    enum class Access { ReadWrite, ReadOnly };

    /// With an empty key the object is not saved.
    explicit Serializing(std::string storageKey = {},
                         TALMO::Storage::StorageLifecycle lifecycle = TALMO::Storage::StorageLifecycle::Game,
                         Access access = Access::ReadWrite)
        : _storageKey(std::move(storageKey)), _lifecycle(lifecycle), _access(access) {}

    const std::string& StorageKey() const { return _storageKey; }
    void SetStorageKey(std::string key) { _storageKey = std::move(key); }
    TALMO::Storage::StorageLifecycle StorageLifecycle() const { return _lifecycle; }
    void SetStorageLifecycle(TALMO::Storage::StorageLifecycle lifecycle) { _lifecycle = lifecycle; }

    void Serialize();
    void Deserialize();
    void Delete();
    /// Moves the record, or puts an empty one, under a new key.
    void Rename(std::string newKey);
    /// Replaces the record and reads it.
    void Import(Save::DictionaryPtr values);

    /// For debugging: { "a" => "1", "b" => "2" }.
    static std::string DictToString(const Save::Dictionary& dictionary);

private:
    void OnStart() override;

    Save::Dictionary& Root() const;
    bool CheckKey(std::string_view activity) const;

    std::string _storageKey;
    TALMO::Storage::StorageLifecycle _lifecycle;
    Access _access;
    bool _started = false;
    bool _isSerializing = false;
    bool _isDeserializing = false;
    bool _pendingSerialize = false;
    bool _pendingDeserialize = false;
};

} // namespace TALMOEngine
