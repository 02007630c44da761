#pragma once

#include "engine/ui/graphics/Label.h"
#include "framework/localization/LocalizedString.h"

/// Writes a localized string into a label, aligned for the language's direction. It shows the language of the moment at
/// which it was last set: a screen that stays open across a change of language calls `Apply`.
class LocalizedText final : public Engine::Component {
public:
    /// The key is shown from the start, unless a value has been set by then. Without a label it takes its object's.
    explicit LocalizedText(std::string staticKey = {}, Handle<Engine::UI::Label> text = {})
        : _staticKey(std::move(staticKey)), _text(text) {}

    const LocalizedString& GetLocalizedString() const { return _value; }
    /// None shows nothing.
    void SetLocalizedString(LocalizedString value);
    void Apply();

    /// These two take effect with the next `Apply`.
    void SetAdjustAlignment(bool adjusts) { _adjustAlignment = adjusts; }
    void SetToUpper(bool toUpper) { _toUpper = toUpper; }

    /// The first call takes the label's alignment for the one that it was designed with.
    Engine::UI::Label& TextField();

    static Engine::UI::Anchor HorizontallySwapTextAnchor(Engine::UI::Anchor anchor) { return Mirrored(anchor); }

private:
    void OnStart() override;

    std::string _staticKey;
    Handle<Engine::UI::Label> _text;
    bool _adjustAlignment = true;
    bool _toUpper = false;
    LocalizedString _value;
    std::optional<Engine::UI::Anchor> _originalAlignment;
};
