#pragma once

#include "game/interface/widgets/TutorialMaskView.h"

/// Keeps the tutorial mask's hole on a piece of the screen, wherever the window's shape or the language puts that.
class TutorialSpotlight final : public Engine::Component {
public:
    /// Gives null while the piece is not there.
    using Target = Delegate<Engine::Object*()>;

    /// `mask` is on a child of this component's object, which fills the screen.
    explicit TutorialSpotlight(Handle<KVB::TutorialMaskView> mask) : _mask(mask) {}

    /// Unless `clickable`, the target alone can be tapped.
    void Show(Target target, bool clickable);
    void Hide();

private:
    void OnLateUpdate() override { Follow(); }
    void Follow() const;

    Handle<KVB::TutorialMaskView> _mask;
    Target _target;
    bool _isClickable = false;
};
