#pragma once

#include "framework/services/SingletonComponent.h"
#include "framework/storage/PersistentState.h"

namespace TALMOEngine {

/// Base of a manager whose state is saved: a singleton that loads its `PersistentState` when it is created.
template <class T>
class AbstractState : public TALMO::Core::SingletonComponent<T>, public PersistentState {
protected:
    void OnCreate() override {
        TALMO::Core::SingletonComponent<T>::OnCreate();
        if (this->IsValidNewInstance())
            LoadState();
    }
    void OnDestroy() override {
        TALMO::Core::SingletonComponent<T>::OnDestroy();
        UnloadState();
    }
};

} // namespace TALMOEngine
