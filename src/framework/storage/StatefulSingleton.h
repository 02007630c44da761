#pragma once

#include "framework/services/Singleton.h"
#include "framework/storage/PersistentState.h"

namespace TALMOEngine {

/// `AbstractState` for a singleton that needs no scene. The derived constructor ends by calling `LoadState`.
template <class T>
class StatefulSingleton : public Singleton<T>, public PersistentState {};

} // namespace TALMOEngine
