#pragma once

namespace TALMO::Core {

/// Marks a singleton that survives scene switches, and whose instance comes from the scene "PersistentManagers":
/// `static constexpr PersistentManager Persistence{};`.
struct PersistentManager {
    /// Whether being created on demand is its ordinary way to come about, and so no error.
    bool LoadAtRuntime = false;

    static constexpr const char* SceneName = "PersistentManagers";
    static inline bool SceneWasLoaded = false;

    template <class T>
    static constexpr bool HasAttribute() {
        return requires {
            T::Persistence.LoadAtRuntime;
        };
    }
    template <class T>
    static constexpr bool IsLoadAtRuntime() {
        if constexpr (HasAttribute<T>())
            return T::Persistence.LoadAtRuntime;
        return false;
    }
};

} // namespace TALMO::Core
