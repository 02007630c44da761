/*
 * Gives the label its whole text at once and then raises the visible length on a repeating timer.
 * A tap or the last letter ends in ShowFullText, which raises the event. Disabling only stops the
 * timer, and enabling goes on from the same letter.
 */
#include "game/interface/widgets/TextTyper.h"

#include "base/text/Utf8.h"
#include "framework/routines/ActionInvoker.h"

namespace KVB {

TextTyper::TextTyper(float letterTypingDelay, const Engine::UI::LabelStyle& style, Color color)
    : Label({}, style, color), _letterTypingDelay(letterTypingDelay) {
    SetCatchesPointers(true);
}

void TextTyper::SetText(const std::string& text) {
    StopTyping();
    Label::SetText(text);
    _length = Utf8::Length(PlainText());
    SetVisibleLength(_currentIndex = 0);
    // An empty text already counts as fully shown, so FinishTyping would do nothing; ShowFullText
    // still raises the event.
    if (_length == 0 || _letterTypingDelay <= 0)
        ShowFullText();
    else if (IsActiveAndEnabled())
        StartTyping();
}

void TextTyper::FinishTyping() {
    if (!IsShowingFullText())
        ShowFullText();
}

void TextTyper::OnEnable() {
    Label::OnEnable();
    if (!IsShowingFullText())
        StartTyping();
}

void TextTyper::OnDisable() {
    Label::OnDisable();
    StopTyping();
}

void TextTyper::StartTyping() {
    Extensions::ActionInvoker::InvokeRepeating(*this, Bind(this, &TextTyper::TypeLetter), 0, _letterTypingDelay);
}

void TextTyper::StopTyping() {
    Extensions::ActionInvoker::CancelInvoke(*this, Bind(this, &TextTyper::TypeLetter));
}

void TextTyper::TypeLetter() {
    // Three letters take three ticks: 1, 2, and the third through FinishTyping.
    if (_currentIndex + 1 < _length)
        SetVisibleLength(++_currentIndex);
    else
        FinishTyping();
}

void TextTyper::ShowFullText() {
    // Stopped before the event, so that a handler may set a new text and keep its timer.
    StopTyping();
    SetVisibleLength(_currentIndex = _length);
    TypingFinishedEvent(*this);
}

} // namespace KVB
