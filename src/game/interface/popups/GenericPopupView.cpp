#include "game/interface/popups/GenericPopupView.h"

#include "game/interface/kit/Kit.h"
#include "game/interface/kit/ReadingOrder.h"
#include "game/interface/popups/GenericPopupState.h"

using namespace Kit;

void GenericPopupView::Build() {
    const auto optional = [](const Node& node, Optional& part) { return node.As(&part.object).As(&part.text); };
    const Node red = RedButton({}, Bind(this, &GenericPopupView::OnRedButtonClicked)).Named("Red");
    const Node green = GreenButton({}, Bind(this, &GenericPopupView::OnGreenButtonClicked)).Named("Green");
    const Node gold = TextButton(Tone::Gold, {}, Bind(this, &GenericPopupView::OnGreenButtonClicked)).Named("Gold");
    Dialog(*this, {.width = 640}, Title().As(&_title),
           Row(Inset(Icon({}, 112).As(&_icon)).Grow(0).As(&_iconBackground), optional(Body().EqualWidth(), _body))
               .Spacing(22)
               .MinHeight(84),
           Row(optional(red, _redButton), optional(green, _greenButton), optional(gold, _goldButton)).Spacing(20))
        .As(&_closeButton, "Close")
        .Furnish(Owner());
}

void GenericPopupView::UpdateInfo(LocalizedString title, LocalizedString body, LocalizedString greenText,
                                  LocalizedString redText, const Engine::Sprite& icon, bool dismissable,
                                  bool greenPaysGold) {
    _dismissable = dismissable;
    _title->SetLocalizedString(std::move(title));
    _body.Show(std::move(body));
    _body.text->TextField().SetAlignment(InReadingOrder(icon ? Anchor::MiddleLeft : Anchor::MiddleCenter));
    // Gold pays gold, in every screen.
    (greenPaysGold ? _greenButton : _goldButton).Show(nullptr);
    (greenPaysGold ? _goldButton : _greenButton).Show(std::move(greenText));
    _redButton.Show(std::move(redText));
    _iconBackground->SetActive(static_cast<bool>(icon));
    _icon->SetSprite(icon);
    _closeButton->SetActive(dismissable);
}

void GenericPopupView::OnGreenButtonClicked() {
    StateAs<GenericPopupState>().GreenButton();
}

void GenericPopupView::OnRedButtonClicked() {
    StateAs<GenericPopupState>().RedButton();
}

void GenericPopupView::OnCloseClicked() {
    StateAs<GenericPopupState>().CloseButton();
}

void GenericPopupView::OnBlackOverlayClicked() {
    if (_dismissable)
        PopupBaseView::OnBlackOverlayClicked();
}

void GenericPopupView::Optional::Show(LocalizedString value) const {
    object->SetActive(static_cast<bool>(value));
    text->SetLocalizedString(std::move(value));
}
