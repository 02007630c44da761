#pragma once

#include "base/Log.h"
#include "engine/scene/Template.h"

/// Instantiates a template, unless an active object of its name is already in the loaded scenes.
class ThereCanBeOnlyOne final : public Engine::Component {
public:
    explicit ThereCanBeOnlyOne(Engine::Template original) : _template(std::move(original)) {}

private:
    void OnCreate() override {
        if (!_template)
            Log::Error("The template of ThereCanBeOnlyOne on '{}' is not set.", Owner().Path());
        else if (!Engine::Object::Find(_template.Name()))
            _template.Instantiate();
    }

    Engine::Template _template;
};
