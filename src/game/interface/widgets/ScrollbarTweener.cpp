/*
 * Passes scroll positions both ways between view and bar. Each move of the view restarts the
 * tweener, so the bar can be used until the tween has finished after the last move.
 */
#include "game/interface/widgets/ScrollbarTweener.h"

namespace KVB {

void ScrollbarTweener::OnScrollRectValueChanged(float scrollPosition) {
    _tweener->StopAndReset();
    _canvasGroup->SetInteractable(true);
    // Set silently so that the bar does not send the position straight back to the view.
    _scrollBar->SetValueSilently(scrollPosition);
    SizeHandle();
    _tweener->Play();
}

void ScrollbarTweener::OnEnable() {
    if (!startHidden)
        return OnScrollRectValueChanged(_scrollRect->NormalizedPosition());
    _canvasGroup->SetAlpha(0);
    _canvasGroup->SetInteractable(false);
}

void ScrollbarTweener::OnStart() {
    _scrollRect->Scrolled += Bind(this, &ScrollbarTweener::OnScrollRectValueChanged);
    _scrollBar->ValueChanged += Bind(this, &ScrollbarTweener::OnScrollBarValueChanged);
    _tweener->FinishedPlaying += Bind(this, [this] { _canvasGroup->SetInteractable(false); });
}

void ScrollbarTweener::SizeHandle() {
    _scrollBar->SetHandleSize(Math::Clamp(_scrollRect->VisibleShare(), minHandleSize, maxHandleSize));
}

} // namespace KVB
