#pragma once

#include "engine/ui/graphics/Image.h"
#include "framework/localization/LocalizedText.h"
#include "game/interface/popups/PopupBaseView.h"

/// A title, a message with perhaps an icon beside it, and up to two buttons.
class GenericPopupView final : public PopupBaseView {
public:
    void Build() override;

    /// Whatever is null is hidden.
    void UpdateInfo(LocalizedString title, LocalizedString body, LocalizedString greenText, LocalizedString redText,
                    const Engine::Sprite& icon, bool dismissable, bool greenPaysGold = false);
    bool Dismissable() const { return _dismissable; }
    /// A red title band for a question whose yes cannot be undone, a blue one otherwise.
    void ShowAsWarning(bool warning);

    void OnGreenButtonClicked();
    void OnRedButtonClicked();
    void OnCloseClicked() override;
    void OnBlackOverlayClicked() override;

private:
    /// A text and the object that goes when there is none.
    struct Optional {
        void Show(LocalizedString value) const;

        Handle<Engine::Object> object;
        Handle<LocalizedText> text;
    };

    Handle<Engine::Object> _closeButton;
    Handle<LocalizedText> _title;
    Handle<Engine::UI::Image> _band;
    Optional _body;
    Optional _greenButton;
    Optional _goldButton;
    Optional _redButton;
    Handle<Engine::Object> _iconBackground;
    Handle<Engine::UI::Image> _icon;
    bool _dismissable = false;
};
