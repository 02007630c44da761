#pragma once

#include "base/save/SaveValue.h"
#include "engine/scene/Object.h"

namespace KVBEnums {

enum class DontDestroyObjectOnLoadMode { DetachFromParent, DontDestroyTopParent };

} // namespace KVBEnums

/// Small helpers for texts, records and scene objects.
namespace WEXA::ExtensionMethods {

/// A place on a sprite that stands on its object's position.
enum class Alignment {
    Center,
    TopLeft,
    TopCenter,
    TopRight,
    LeftCenter,
    RightCenter,
    BottomLeft,
    BottomCenter,
    BottomRight,
    Custom,
};

/// The stored value if it is exactly a `T`; it never converts.
template <class T>
T GetValue(const Save::Dictionary& values, std::string_view key, T fallback) {
    const Save::Value* value = values.Find(key);
    return value && value->Is<T>() ? value->As<T>() : fallback;
}

/// By the same rules in every language, so it suits identifiers.
std::string ToFirstUpper(std::string_view text);

void DontDestroyObjectOnLoad(Engine::Object& target, KVBEnums::DontDestroyObjectOnLoadMode mode);

/// On the object and all its descendants, active or not, parent first.
template <class T>
std::vector<T*> GetComponentsInAllChildren(const Engine::Object& object) {
    return object.GetAllInChildren<T>(Engine::Inactive::Include);
}

template <class T>
void CollectComponents(const Engine::Object& object, std::vector<T*>& found) {
    for (T* component : GetComponentsInAllChildren<T>(object))
        found.push_back(component);
}

/// Puts `child` under `parent`, just in front of that place on the parent's sprite.
void AttachChildTransform(Engine::Object& parent, Engine::Object& child, Alignment alignment);

} // namespace WEXA::ExtensionMethods
