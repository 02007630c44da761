#pragma once

#include "base/Event.h"
#include "engine/scene/Object.h"

namespace TALMOEngine {

/// The way by which a tap on an object of the island reaches the code that answers it.
class Clickable final : public Engine::Component {
public:
    using ClickAction = Event<Engine::Object&>::Handler;

    /// The object's, which is added if need be. For a null object, which is logged, one that is never clicked.
    static Clickable& Instance(Handle<Engine::Object> object);
    static Clickable& Instance(const Engine::Component& component) { return Instance(component.Owner()); }

    void OnClick(Engine::Object& target) const { OnClickEvent(target); }

    /// With the object that was tapped.
    Event<Engine::Object&> OnClickEvent;
};

} // namespace TALMOEngine
