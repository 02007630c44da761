/*
 * Shows the list of other games or, when it has no rows, a message in its place. Build creates
 * both, and Show fills the list and picks which of them is active. Open and Close bracket an
 * unlimited frame rate request.
 */
#include "game/social/cross_promo/OtherGamesPopupView.h"

#include "game/interface/kit/Kit.h"
#include "game/shell/lifecycle/FPSLimiter.h"

using namespace Kit;

void OtherGamesPopupView::Build() {
    const Node list = ScrollFrame(Axis::Y, Node("Content"), Bar::WhenNeeded,
                                  [this](Engine::Object& viewport, Engine::UI::RectTransform& content) {
                                      _list = viewport.Add<KVB::CrossPromoRecyclerLayout>(content);
                                  })
                          .Size(440, 360);
    Dialog(
        *this, {.width = 520, .tone = Tone::Blue}, Title("other_games"),
        Stack(list, Column(Icon("icons/games", 128), Body("other_games_empty")).Spacing(12).Named("Empty").As(&_empty)))
        .Furnish(Owner());
}

void OtherGamesPopupView::Open() {
    PopupBaseView::Open();
    FPSLimiter::Instance()->PushUnlimitedFPSRequest(this);
}

void OtherGamesPopupView::Close() {
    // Takes back the request made in Open, under the same key, `this`. The limiter may no longer
    // exist by now, so it is not demanded.
    if (FPSLimiter* limiter = FPSLimiter::InstanceIfAvailable())
        limiter->PopUnlimitedFPSRequest(this);
    PopupBaseView::Close();
}

void OtherGamesPopupView::Show(const std::vector<std::shared_ptr<CrossPromo::CrossPromoAd>>& ads) {
    _list->Initialize(ads);
    // The list's elements decide, not `ads`: three ads whose banners all fail to load still give
    // the empty message.
    const bool isEmpty = _list->Elements().empty();
    _empty->SetActive(isEmpty);
    // The list's frame would catch the taps meant for the words in its place.
    _list->Owner().Parent()->SetActive(!isEmpty);
    // Brings a filled list back to its first row with no animation; an empty list has no element
    // 0.
    if (!_list->Elements().empty())
        _list->ScrollToElementOverTime(0, 0);
}

void OtherGamesPopupView::ResetScroll() {
    _list->ScrollToNormalizedPosition({0, 1});
}
