#pragma once

#include "engine/scene/Object.h"

namespace Engine {

/// A set of object trees that are loaded and unloaded together.
class Scene final : public Tracked {
public:
    explicit Scene(std::string name);

    const std::string& Name() const { return _name; }

    /// A new root. While the scene is being built, its components wait for the whole scene before they are created.
    Object& AddObject(std::string name) { return _holder->AddChild(std::move(name)); }
    std::vector<Object*> Roots() const;
    /// The first active object of that name.
    Object* FindObject(std::string_view name) const { return _holder->FindDescendant(name, Inactive::Skip); }

    /// Ends the building: creates the components of all active objects, in the order in which they were written.
    void Open() { _holder->SetActive(true); }

private:
    friend class Object;
    friend class Runtime;
    friend class Template;

    Object& Holder() const { return *_holder; }

    std::string _name;
    std::unique_ptr<Object> _holder;
};

} // namespace Engine
