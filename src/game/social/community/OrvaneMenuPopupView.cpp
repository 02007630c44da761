/*
 * Builds the community menu and passes its clicks on to OrvaneMenuPopupState, which opens what was
 * asked for. Each click handler first checks that the state is not closed, so a late tap on a
 * closing menu opens nothing. The friend code travels the other way: the state calls
 * SetFriendcode, which needs the label that Build creates.
 */
#include "game/social/community/OrvaneMenuPopupView.h"

#include "game/interface/kit/Kit.h"
#include "game/shell/Links.h"
#include "game/social/community/FriendCode.h"
#include "game/social/community/OrvaneMenuPopupState.h"

using namespace Kit;

namespace {

// The name goes to the node, while the wording is what the player reads.
Node MenuButton(std::string name, Tone tone, Art icon, Wording wording, Action onClick) {
    return TextButton(tone, std::move(icon), std::move(wording), std::move(onClick)).Named(std::move(name));
}

} // namespace

void OrvaneMenuPopupView::Build() {
    using View = OrvaneMenuPopupView;
    Nodes buttons{
        MenuButton("Gifts", Tone::Blue, "icons/gift_code", "social_gifts", Bind(this, &View::OnGiftsClicked)),
        MenuButton("MoreGames", Tone::Blue, "icons/games", "other_games", Bind(this, &View::OnMoreGamesClicked)),
        MenuButton("Newsletter", Tone::Green, "icons/newsletter", "OVP_MENU_NEWSLETTER",
                   Bind(this, &View::OnNewsletterClicked))};
    // Without a forum address the button is left out, so the grid holds three buttons instead of
    // four and ShowFAQ cannot be reached from here.
    if (Links::HasAddress(Links::Forum))
        buttons.push_back(MenuButton("Forum", Tone::Blue, "icons/help", "social_faq", Bind(this, &View::OnFAQClicked)));
    Dialog(*this, {.width = 720, .tone = Tone::Purple}, Title("community"), Body("community_menu_body"),
           Grid(2, {316, 72}, buttons), Inset(Line().Named("FriendCode").Verbatim().As(&_friendcodeLabel)))
        .Furnish(Owner());
    // SetFriendcode uses the label bound above, so this must come after the dialog is furnished.
    // The empty code stands until the state's Enter sets the real one.
    SetFriendcode({});
}

void OrvaneMenuPopupView::SetFriendcode(const std::string& friendcode) {
    _friendcodeLabel->SetLocalizedString(KVB::FriendCodeText(friendcode));
}

void OrvaneMenuPopupView::OnGiftsClicked() {
    if (auto& state = StateAs<OrvaneMenuPopupState>(); !state.Closed())
        state.OpenGiftsPopup();
}

void OrvaneMenuPopupView::OnMoreGamesClicked() {
    if (auto& state = StateAs<OrvaneMenuPopupState>(); !state.Closed())
        state.OpenMoreGamesPopup();
}

void OrvaneMenuPopupView::OnNewsletterClicked() {
    if (auto& state = StateAs<OrvaneMenuPopupState>(); !state.Closed())
        state.OpenNewsletterPopup();
}

void OrvaneMenuPopupView::OnFAQClicked() {
    if (auto& state = StateAs<OrvaneMenuPopupState>(); !state.Closed())
        state.ShowFAQ();
}
