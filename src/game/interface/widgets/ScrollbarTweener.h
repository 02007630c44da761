#pragma once

#include "engine/ui/controls/ScrollView.h"
#include "framework/tweening/Tweener.h"

namespace KVB {

/// Ties a bar to a scroll view, and shows it only while the view moves.
class ScrollbarTweener final : public Engine::Component {
public:
    /// The tweener hides the bar's group.
    ScrollbarTweener(Handle<Engine::UI::ScrollView> scrollRect, Handle<Engine::UI::Slider> scrollBar,
                     Handle<Engine::UI::CanvasGroup> canvasGroup, Handle<Tweening::Tweener> tweener)
        : _scrollRect(scrollRect), _scrollBar(scrollBar), _canvasGroup(canvasGroup), _tweener(tweener) {}

    float minHandleSize = 0;
    float maxHandleSize = 1;
    bool startHidden = true;

    void OnScrollRectValueChanged(float scrollPosition);
    void OnScrollBarValueChanged(float value) { _scrollRect->SetNormalizedPosition(value); }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override { SizeHandle(); }

    void SizeHandle();

    Handle<Engine::UI::ScrollView> _scrollRect;
    Handle<Engine::UI::Slider> _scrollBar;
    Handle<Engine::UI::CanvasGroup> _canvasGroup;
    Handle<Tweening::Tweener> _tweener;
};

} // namespace KVB
