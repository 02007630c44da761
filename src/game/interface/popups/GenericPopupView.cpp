/*
 * Builds the message popup once and refills it for each message. Build makes every part that a
 * message may need, and UpdateInfo then hides those that have no text or icon. Taps go through the
 * handlers to the state, which picks the action and closes the popup. The state reads Dismissable
 * back from here, so the back key, the close button and the backdrop obey one flag.
 */
#include "game/interface/popups/GenericPopupView.h"

#include "game/interface/buildings/BuildingPicture.h"
#include "game/interface/kit/Kit.h"
#include "game/interface/kit/ReadingOrder.h"
#include "game/interface/popups/GenericPopupState.h"

using namespace Kit;

namespace {

/// Where the icon stands, and the room that its drawn part fills. A building fills it as well as an icon does.
constexpr Vector2 IconFrame{150, 124};
// This is 6 less across and 8 less down than the frame, so a centred picture that fills it keeps 3
// free at either side and 4 above and below.
constexpr Vector2 IconRoom{144, 116};

} // namespace

void GenericPopupView::Build() {
    // Ties a part's object to its text, so that Show can hide a whole button and not just its
    // label.
    const auto optional = [](const Node& node, Optional& part) { return node.As(&part.object).As(&part.text); };
    const Node red = RedButton({}, Bind(this, &GenericPopupView::OnRedButtonClicked)).Named("Red");
    const Node green = GreenButton({}, Bind(this, &GenericPopupView::OnGreenButtonClicked)).Named("Green");
    // Shares the handler of the green button: both give the same answer, and UpdateInfo hides one
    // of the two.
    const Node gold = TextButton(Tone::Gold, {}, Bind(this, &GenericPopupView::OnGreenButtonClicked)).Named("Gold");
    Dialog(*this, {.width = 640}, Title().As(&_title),
           Row(Inset(Node("Icon").Size(IconFrame.x, IconFrame.y).Holding(Picture().As(&_icon)))
                   .Padding(6, 6)
                   .Grow(0)
                   .As(&_iconBackground),
               optional(Body().EqualWidth(), _body))
               .Spacing(22)
               .MinHeight(84),
           Row(optional(red, _redButton), optional(green, _greenButton), optional(gold, _goldButton)).Spacing(20))
        .As(&_closeButton, "Close")
        .As(&_band, "Band")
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
    ShowCentred(*_icon, icon, IconRoom);
    _closeButton->SetActive(dismissable);
}

void GenericPopupView::ShowAsWarning(bool warning) {
    _band->SetSprite(SpriteOf("title", warning ? Tone::Red : Tone::Blue));
}

void GenericPopupView::OnGreenButtonClicked() {
    StateAs<GenericPopupState>().GreenButton();
}

void GenericPopupView::OnRedButtonClicked() {
    StateAs<GenericPopupState>().RedButton();
}

// The base would merely close the popup. Going through the state also runs the close action and
// counts as an answer.
void GenericPopupView::OnCloseClicked() {
    StateAs<GenericPopupState>().CloseButton();
}

void GenericPopupView::OnBlackOverlayClicked() {
    // The base passes the tap on to OnCloseClicked, so it does the same as the close button.
    if (_dismissable)
        PopupBaseView::OnBlackOverlayClicked();
}

void GenericPopupView::Optional::Show(LocalizedString value) const {
    object->SetActive(static_cast<bool>(value));
    text->SetLocalizedString(std::move(value));
}
