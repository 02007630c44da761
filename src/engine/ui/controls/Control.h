#pragma once

#include "base/Event.h"
#include "engine/ui/Element.h"
#include "engine/ui/EventSystem.h"

namespace Engine::UI {

/// Base of the elements that the player operates. It needs a graphic on its object or below to be hit. One that is not
/// interactable still catches pointers, and does nothing with them.
class Control : public Element {
public:
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }

    /// Interactable, and in no group that is not.
    bool Responds() const {
        for (const Object* object = &Owner(); object; object = object->Parent())
            if (const auto* group = object->Get<CanvasGroup>(); group && group->IsEnabled() && !group->IsInteractable())
                return false;
        return _isInteractable;
    }

private:
    bool _isInteractable = true;
};

} // namespace Engine::UI
