#pragma once

#include "base/save/SaveValue.h"

/// Collections that are storables themselves. Each use is a named subclass, registered under its own name. `T` is
/// anything that `Value::Try` reads; an item of another kind fails the restore.
namespace Save {

namespace Detail {

template <class T>
T RestoreItem(const Value& stored) {
    if constexpr (std::convertible_to<T, StorablePtr>)
        if (stored.IsNull())
            return nullptr;
    std::optional<T> item = stored.Try<T>();
    if (!item)
        stored.ThrowNotA(Value::KindNameOf<T>());
    return *std::move(item);
}

} // namespace Detail

/// Stored as a dictionary from "0", "1", ... to the items.
template <class T>
class StorableList : public IStorable, public std::vector<T> {
public:
    void FromStorage(const DictionaryPtr& state) override {
        this->clear();
        if (state)
            for (const auto& [index, item] : *state)
                this->push_back(Detail::RestoreItem<T>(item));
    }

    DictionaryPtr ToStorage() const override {
        DictionaryPtr state = NewDictionary();
        for (const T& item : *this)
            state->Add(std::to_string(state->size()), item);
        return state;
    }
};

template <class T>
class StorableDictionary : public IStorable, public OrderedMap<std::string, T> {
public:
    void FromStorage(const DictionaryPtr& state) override {
        this->Clear();
        if (state)
            for (const auto& [key, item] : *state)
                this->Add(key, Detail::RestoreItem<T>(item));
    }

    DictionaryPtr ToStorage() const override {
        DictionaryPtr state = NewDictionary();
        for (const auto& [key, item] : *this)
            state->Add(key, item);
        return state;
    }
};

} // namespace Save
