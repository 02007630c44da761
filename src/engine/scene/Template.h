#pragma once

#include "base/Delegate.h"
#include "engine/scene/Object.h"

namespace Engine {

/// A recipe for objects: a name, and a function that furnishes an inactive object. Copies are the same template.
class Template {
public:
    using Builder = Delegate<void(Object&)>;

    /// A null template.
    Template() = default;
    Template(std::string name, Builder build);

    explicit operator bool() const { return _recipe != nullptr; }
    const std::string& Name() const;

    /// An instance that is in no scene and whose hooks never run, for asking what instances will be like.
    Object& Prototype() const;
    template <class T>
    T* Get() const {
        return Prototype().Get<T>();
    }

    /// A new object with the template's name, under `parent` or as a root of the active scene. `prepare` can change it
    /// before its components are created.
    Object& Instantiate(Object* parent = nullptr, const Builder& prepare = {}) const;
    /// The same, giving one of its components.
    template <class T>
    T& Instantiate(Object* parent = nullptr, const Builder& prepare = {}) const {
        return Instantiate(parent, prepare).Require<T>();
    }

    friend bool operator==(const Template&, const Template&) = default;

private:
    friend class Object;

    Recipe& CheckedRecipe() const;

    std::shared_ptr<Recipe> _recipe;
};

/// Builds a one-off object the way a template does: its components are created together, once all of them are there.
Object& Build(std::string name, Object* parent, const Template::Builder& build);

} // namespace Engine
