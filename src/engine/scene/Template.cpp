/*
 * Makes objects by running a build function on a child of a temporary holder, so that they are
 * furnished before they enter a scene. Copies of a template share one recipe, and with it the
 * prototype, which is built on first use and then kept.
 */
#include "engine/scene/Template.h"

#include "base/Errors.h"
#include "engine/scene/Scenes.h"

namespace Engine {

struct Recipe {
    std::string name;
    Template::Builder build;
    std::unique_ptr<Object> prototypeHolder;
};

Template::Template(std::string name, Builder build)
    : _recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build), nullptr})) {}

const std::string& Template::Name() const {
    return CheckedRecipe().name;
}

Object& Template::Prototype() const {
    Recipe& recipe = CheckedRecipe();
    if (!recipe.prototypeHolder) {
        std::unique_ptr<Object> holder = Object::MakeHolder(nullptr);
        Object& prototype = holder->AddChild(recipe.name);
        prototype._recipe = _recipe;
        recipe.build(prototype);
        // Stored only once the build is through: if it throws, the next call starts afresh.
        recipe.prototypeHolder = std::move(holder);
    }
    return recipe.prototypeHolder->Child(0);
}

Object& Template::Instantiate(Object* parent, const Builder& prepare) const {
    const std::unique_ptr<Object> workbench = Object::MakeHolder(nullptr);
    Object& object = workbench->AddChild(Name());
    object._recipe = _recipe;
    _recipe->build(object);
    prepare(object);
    // The object must leave the workbench before the return, which destroys the workbench and
    // whatever is still on it.
    object.Reparent(parent ? *parent : Scenes::Active().Holder());
    return object;
}

Recipe& Template::CheckedRecipe() const {
    if (!_recipe)
        throw NullReferenceError("A template was used that has never been set.");
    return *_recipe;
}

Object& Build(std::string name, Object* parent, const Template::Builder& build) {
    return Template(std::move(name), build).Instantiate(parent);
}

} // namespace Engine
