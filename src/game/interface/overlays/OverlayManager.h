#pragma once

#include "base/Event.h"
#include "engine/scene/Template.h"
#include "engine/ui/Element.h"
#include "framework/services/SingletonComponent.h"

#include <typeinfo>
#include <vector>

class Pling;

/// Holds the interface that floats over the island's objects, on one canvas in world units, and the lock that makes all
/// of it ignore taps.
class OverlayManager final : public TALMO::Core::SingletonComponent<OverlayManager> {
public:
    using InteractionEnabledChangedEventHandler = Event<bool>::Handler;

    struct Templates {
        Engine::Template buttons;
        Engine::Template progress;
        Engine::Template title;
    };

    /// Without an `overlayCanvas` the manager's own object serves.
    explicit OverlayManager(Templates templates = {}, Handle<Engine::Object> overlayCanvas = {})
        : _templates(std::move(templates)), _overlayCanvas(overlayCanvas) {}

    const Engine::Template& ButtonsTemplate() const { return _templates.buttons; }
    const Engine::Template& ProgressTemplate() const { return _templates.progress; }
    const Engine::Template& TitleTemplate() const { return _templates.title; }

    /// Instantiates a template within a rectangle that follows `linked` and goes with it. The overlay lives until then,
    /// or until the caller destroys it. A template that does not fit is logged, and gives null.
    Engine::Object* CreateOverlay(Engine::Object& linked, const Engine::Template& overlayTemplate);
    template <class T>
    T* CreateOverlay(Engine::Object& linked, const Engine::Template& overlayTemplate) {
        const Engine::Object* overlay = CreateOverlay(linked, overlayTemplate);
        T* component = overlay ? overlay->Get<T>() : nullptr;
        if (overlay && !component)
            LogMissingComponent(overlayTemplate, typeid(T));
        return component;
    }
    Pling& CreatePling(const Engine::Template& plingTemplate, Vector3 position);
    /// Puts `overlay`, and the other overlays of its object, over all others, so that nothing of a neighbour's covers
    /// what has just opened.
    void BringToFront(Engine::Object& overlay) const;
    /// Puts the overlays of `linked` under all others, for something that only passes by: what stands where it passes
    /// takes a tap first.
    void SendToBack(const Engine::Object& linked) const;

    /// The lock holds until each request has been matched by a release from the same source.
    void DisableInteractionRequest(const Tracked* source);
    void EnableInteractionRequest(const Tracked* source);
    bool InteractionDisabled() const { return !_disableInteractionRequestSources.empty(); }

    Event<bool> InteractionEnabledChangedEvent;

private:
    static void LogMissingComponent(const Engine::Template& overlayTemplate, const std::type_info& type);

    Engine::Object& OverlayCanvas() const { return _overlayCanvas ? *_overlayCanvas : Owner(); }
    void SetInteractionEnabled(bool enabled);

    Templates _templates;
    Handle<Engine::Object> _overlayCanvas;
    std::vector<ObjectId> _disableInteractionRequestSources;
};
