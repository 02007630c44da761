/*
 * Gives a scene a holder object of its own, whose direct children are the scene's roots.
 */
#include "engine/scene/Scene.h"

namespace Engine {

Scene::Scene(std::string name) : _name(std::move(name)), _holder(Object::MakeHolder(this)) {}

std::vector<Object*> Scene::Roots() const {
    std::vector<Object*> roots;
    for (Object& root : _holder->Children())
        roots.push_back(&root);
    return roots;
}

} // namespace Engine
