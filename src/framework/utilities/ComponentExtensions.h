#pragma once

#include "engine/scene/Template.h"

/// Makes instances of a template for the sake of one of their components.
namespace KVB::Extensions::ComponentExtensions {

template <class T>
T& InstantiateTemplate(const Engine::Template& original, Engine::Object* parent = nullptr) {
    return original.Instantiate<T>(parent);
}

} // namespace KVB::Extensions::ComponentExtensions
