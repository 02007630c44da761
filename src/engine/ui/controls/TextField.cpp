/*
 * Edits one line of text as code points, with a caret index that stays between 0 and the text's
 * length. While the field has focus, OnUpdate feeds the frame's keystrokes to the Apply overloads,
 * then Show puts text, composition and caret on the label. Events go out after that, so listeners
 * find the display up to date. Focus is shared through one handle, so that taking it makes the
 * previous holder let go.
 */
#include "engine/ui/controls/TextField.h"

#include "base/text/Utf8.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "platform/Services.h"

namespace Engine::UI {
namespace {

constexpr float CaretWidth = 2;
constexpr double BlinkSeconds = 1;

Handle<TextField> focused;

Rect ScreenRectOf(const RectTransform& rect) {
    return rect.Owner().GetInParents<Canvas>()->ToScreen().MapBounds(rect.WorldRect());
}

} // namespace

std::string TextField::Text() const {
    return Utf8::Encode(_text);
}

void TextField::SetText(std::string_view text) {
    const std::u32string before = std::exchange(_text, {});
    // Reset before Apply, which inserts at the caret; an old index could lie past the end of the
    // emptied text.
    _caretIndex = 0;
    Apply(text);
    Show();
    if (_text != before)
        TextChanged(Text());
}

void TextField::SetFocus(bool focus) {
    if (_hasFocus == focus)
        return;
    // The previous field must let go first: its own call clears the shared handle and the window's
    // text input, which are set for this field below.
    if (focus && focused)
        focused->SetFocus(false);
    focused = focus ? this : nullptr;
    _hasFocus = focus;
    _lastEditTime = Time::UnscaledNow();
    const auto area = [this] {
        return Platform::PixelRect::Nearest(Screen::Flip().MapBounds(ScreenRectOf(Transform())));
    };
    Platform::Get<Platform::Window>().SetTextInput(focus ? std::optional(area()) : std::nullopt);
    Show();
}

void TextField::OnCreate() {
    LabelStyle style = _label->Style();
    style.wraps = style.readsTags = false;
    _label->SetStyle(style);
    _caret = AddRect(_label->Owner(), "Caret");
    _caret->Add<Image>(_label->GetColor()).SetCatchesPointers(false);
    Show();
}

void TextField::OnUpdate() {
    if (_hasFocus && (!Responds() || WasPressedElsewhere()))
        SetFocus(false);
    if (!_hasFocus)
        return;

    const std::u32string before = _text;
    for (const Input::Keystroke& keystroke : Input::Keystrokes()) {
        // Enter drops the focus in mid-loop, and the keystrokes after it are then ignored.
        if (_hasFocus)
            std::visit([this](const auto& input) { Apply(input); }, keystroke);
        _lastEditTime = Time::UnscaledNow();
    }
    // Needed even without keystrokes, since the composition and the blinking change by themselves.
    Show();
    if (_text != before)
        TextChanged(Text());
    // Focus was held when the loop began, so Enter shows up here as its loss. A press elsewhere
    // returns earlier and submits nothing.
    if (!_hasFocus)
        Submitted(Text());
}

void TextField::OnPointerClick(const Pointer& pointer) {
    if (!Responds())
        return;
    const float x = pointer.In(_label->Owner()).x;
    // Tries each place for the caret, the one after the last character included. With places at 0,
    // 10 and 20, a tap at 14 picks index 1.
    _caretIndex = std::ranges::min(std::views::iota(std::size_t{0}, _text.size() + 1), {},
                                   [&](std::size_t index) { return std::abs(_label->CaretPosition(index) - x); });
    SetFocus(true);
}

bool TextField::WasPressedElsewhere() const {
    const auto isElsewhere = [this](Vector2 position) { return !ScreenRectOf(Transform()).Contains(position); };
    return (Input::Mouse().wasPressed && isElsewhere(Input::Mouse().position)) ||
           std::ranges::any_of(Input::Touches(), [&](const Input::Touch& touch) {
               return touch.phase == Input::TouchPhase::Began && isElsewhere(touch.position);
           });
}

void TextField::Apply(Input::Key key) {
    using enum Input::Key;
    switch (key) {
    case Left: _caretIndex -= _caretIndex > 0 ? 1 : 0; break;
    case Right: _caretIndex += _caretIndex < _text.size() ? 1 : 0; break;
    case Home: _caretIndex = 0; break;
    case End: _caretIndex = _text.size(); break;
    // At the end of the text this erases nothing.
    case Delete: _text.erase(_caretIndex, 1); break;
    case Backspace:
        if (_caretIndex > 0)
            _text.erase(--_caretIndex, 1);
        break;
    case Paste: Apply(Platform::Get<Platform::Window>().ClipboardText()); break;
    case Enter: SetFocus(false); break;
    case Back: break;
    }
}

void TextField::Apply(std::string_view typed) {
    // Dropping control characters takes out line breaks, so pasted text stays on one line. The
    // limit counts code points, not bytes.
    for (const char32_t codePoint : Utf8::Decode(typed))
        if (codePoint >= U' ' && codePoint != U'\x7F' && _text.size() < _maxLength)
            _text.insert(_caretIndex++, 1, codePoint);
}

void TextField::Show() {
    const std::u32string composing = _hasFocus ? Utf8::Decode(Input::Composition()) : U"";
    // The composition goes into a copy only; it joins the text once it arrives as typed input.
    _label->SetText(Utf8::Encode(std::u32string(_text).insert(_caretIndex, composing)));
    if (_placeholder)
        _placeholder->SetActive(_label->Text().empty());
    // SetText may come before OnCreate has made the caret.
    if (!_caret)
        return;

    RectTransform& line = _label->Transform();
    const float x = _label->CaretPosition(_caretIndex + composing.size());
    const float visibleX = Math::Clamp(x, line.LocalRect().x + CaretWidth, line.LocalRect().XMax() - CaretWidth);
    // Shifts the label just enough to show the caret: with edges at -100 and 100 and the caret at
    // 130, visibleX is 98 and the shift -32. Without focus the shift is undone.
    line.SetAnchoredPosition({_hasFocus ? visibleX - x : 0, line.AnchoredPosition().y});
    RectOf(*_caret).Pin(Anchor::MiddleCenter, {CaretWidth, _label->FittedFontSize()});
    // Comes after Pin, which would put the caret back at the label's centre.
    _caret->SetLocalPosition({x, _label->TextBounds().Center().y});
    // Shown for the first 0.6 of each period, which starts again at every keystroke.
    _caret->SetActive(_hasFocus && std::fmod(Time::UnscaledNow() - _lastEditTime, BlinkSeconds) < BlinkSeconds * 0.6);
}

} // namespace Engine::UI
