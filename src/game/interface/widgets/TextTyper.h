#pragma once

#include "engine/ui/EventSystem.h"
#include "engine/ui/graphics/Label.h"

namespace KVB {

/// A label that types each new text letter by letter, in the room that the whole text needs. A tap finishes it.
class TextTyper final : public Engine::UI::Label, public Engine::UI::IClickHandler {
public:
    using TypingFinishedEventHandler = Event<TextTyper&>::Handler;

    /// With a delay of 0 a text shows at once.
    explicit TextTyper(float letterTypingDelay, const Engine::UI::LabelStyle& style = {}, Color color = {});

    /// Once for each text.
    Event<TextTyper&> TypingFinishedEvent;

    void SetText(const std::string& text) override;
    const std::string& FullText() const { return Text(); }
    bool IsShowingFullText() const { return _currentIndex == _length; }
    void FinishTyping();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const Engine::UI::Pointer&) override { FinishTyping(); }

    void StartTyping();
    void StopTyping();
    void TypeLetter();
    void ShowFullText();

    float _letterTypingDelay;
    /// Both in code points, without the tags.
    std::size_t _currentIndex = 0;
    std::size_t _length = 0;
};

} // namespace KVB
