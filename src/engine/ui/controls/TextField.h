#pragma once

#include "engine/input/Input.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Label.h"

namespace Engine::UI {

/// One line of text that the player types, pastes or composes with an input method. A tap gives it the keyboard, and
/// Enter or a tap elsewhere takes that away.
class TextField final : public Control, public IClickHandler {
public:
    /// The label fills a parent that clips it, and is moved to keep the caret in view. The placeholder, which may be
    /// missing, shows while there is no text.
    TextField(Handle<Label> label, Handle<Object> placeholder, std::size_t maxLength = 256)
        : _label(label), _placeholder(placeholder), _maxLength(maxLength) {}

    Event<const std::string&> TextChanged;
    /// On Enter.
    Event<const std::string&> Submitted;

    std::string Text() const;
    void SetText(std::string_view text);

    bool HasFocus() const { return _hasFocus; }
    void SetFocus(bool focus);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { SetFocus(false); }
    void OnPointerClick(const Pointer& pointer) override;

    bool WasPressedElsewhere() const;
    void Apply(Input::Key key);
    void Apply(std::string_view typed);
    void Show();

    Handle<Label> _label;
    Handle<Object> _placeholder;
    Handle<Object> _caret;
    std::size_t _maxLength;
    std::u32string _text;
    std::size_t _caretIndex = 0;
    double _lastEditTime = 0;
    bool _hasFocus = false;
};

} // namespace Engine::UI
