/*
 * Lays out the four festival character popups and passes their clicks on to the popup states.
 * Build creates the widgets and binds the fields to them; UpdateInfo or CreateItem later writes
 * the texts and sprites through those fields, so Build has to come first. The views decide nothing
 * themselves: a click finds the current state, casts it to the expected class and calls it. Three
 * of them share CharacterSpeech for the portrait and words, while the storage offer has a layout
 * of its own.
 */
#include "game/festival/popups/characters/FestivalCharacterPopupViews.h"

#include "framework/localization/Localization.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/festival/assets/FestivalCurrencyAssetCollection.h"
#include "game/festival/assets/FestivalUIAssetCollection.h"
#include "game/festival/core/Festival.h"
#include "game/festival/popups/characters/FestivalBuildingIntroPopupState.h"
#include "game/festival/popups/characters/FestivalBuildingPopupState.h"
#include "game/festival/popups/characters/FestivalCharacterPopupRequests.h"
#include "game/festival/popups/characters/FestivalIncreaseCapPopupState.h"
#include "game/interface/kit/Kit.h"
#include "game/shell/lifecycle/KVBSessionRestarter.h"

namespace KVBFestivalSystem {

using namespace Kit;
namespace L = Localization;

// The present is built first because it is handed to the speech as the node below the words. Its
// handle lets UpdateInfo show or hide the gift, rays and both stars together.
void FestivalBuildingIntroPopupView::Build() {
    const Node present =
        Stack(Rays(150).At(Anchor::MiddleCenter), Icon("festival/gift_closed", 96).At(Anchor::MiddleCenter),
              Icon("festival/star_done", 40).At(Anchor::UpperLeft, {24, -18}),
              Icon("festival/star_done", 40).At(Anchor::UpperRight, {-24, -18}))
            .Named("PresentWithStars")
            .Size(160, 120)
            .As(&_presentWithStars);
    Dialog(*this, {.width = 720, .tone = Tone::Purple}, Title("festival.title"), _speech.Describe(present),
           Row(BlueButton("festival.skip", Bind(this, &FestivalBuildingIntroPopupView::OnSkipClicked)),
               GreenButton("festival.next", Bind(this, &FestivalBuildingIntroPopupView::OnNextClicked)))
               .Spacing(16))
        .Furnish(Owner());
}

void FestivalBuildingIntroPopupView::UpdateInfo(FestivalCharacterType character, const LocalizedString& message,
                                                FestivalBuildingIntroPopupIconType icon) {
    _speech.Show(character, message);
    // Both known icons set the visibility outright, so nothing carries over from an earlier
    // message. An unknown value is only logged and leaves the present as it was.
    switch (icon) {
    case FestivalBuildingIntroPopupIconType::None: _presentWithStars->SetActive(false); break;
    case FestivalBuildingIntroPopupIconType::PresentWithStars: _presentWithStars->SetActive(true); break;
    default:
        Log::Error("[FestivalBuildingIntroPopup] Missing visualisation for icon type '{}'", static_cast<int>(icon));
    }
}

void FestivalBuildingIntroPopupView::OnNextClicked() {
    // The cast gives null when there is no state or it is of another class, and the click is then
    // ignored.
    if (auto* state = dynamic_cast<FestivalBuildingIntroPopupState*>(PopupState()))
        state->NextClicked();
}

void FestivalBuildingIntroPopupView::OnSkipClicked() {
    if (auto* state = dynamic_cast<FestivalBuildingIntroPopupState*>(PopupState()))
        state->SkipClicked();
}

// The speech gets an empty node, as nothing goes below the words here. Title and preview start
// blank and are filled by UpdateInfo.
void FestivalBuildingPopupView::Build() {
    Dialog(*this, {.width = 760, .tone = Tone::Purple}, Title().As(&_titleLabel),
           Picture().Named("Preview").As(&_buildingPreviewImage), _speech.Describe(Node()),
           GreenButton("build", Bind(this, &FestivalBuildingPopupView::OnBuildClicked)).Named("Build"))
        .Furnish(Owner());
}

void FestivalBuildingPopupView::UpdateInfo(FestivalCharacterType character, const LocalizedString& message,
                                           const KVBBuilding* building) {
    _speech.Show(character, message);
    // The state passes null when the catalogue has no such building, and the title is then cleared
    // so that no earlier name stays on show.
    _titleLabel->SetLocalizedString(building ? L::Key(building->LocalizationKey()) : L::EmptyLocalizedString);
    // The preview is one fixed festival picture, the same whichever building is passed in.
    _buildingPreviewImage->SetSprite(
        FestivalUIAssetCollection::Instance()->GetAsset(FestivalUISpriteType::FestivalBuildingPreview));
}

void FestivalBuildingPopupView::OnBuildClicked() {
    // A click can still arrive once the state has closed, so it is dropped here;
    // BuildRequiredBuilding makes the same check for other callers.
    if (auto* state = dynamic_cast<FestivalBuildingPopupState*>(PopupState()); state && !state->Closed())
        state->BuildRequiredBuilding();
}

void FestivalCharacterMessagePopupView::Build() {
    Dialog(*this, {.width = 680, .tone = Tone::Purple}, Title("festival.title"), _speech.Describe(Node()),
           GreenButton("ok", Bind(this, &FestivalCharacterMessagePopupView::OnCloseClicked)))
        .Furnish(Owner());
}

// While the message is open it is registered as a critical process with the session restarter. The
// view itself is the key, so each Open needs its matching Close.
void FestivalCharacterMessagePopupView::Open() {
    PopupBaseView::Open();
    KVBSessionRestarter::Instance()->RegisterCriticalProcess(this);
}

void FestivalCharacterMessagePopupView::Close() {
    // Unregisters before the base class closes the view, the reverse of the order in Open.
    KVBSessionRestarter::Instance()->UnregisterCriticalProcess(this);
    PopupBaseView::Close();
}

void FestivalCharacterMessagePopupView::UpdateInfo(FestivalCharacterType character, const LocalizedString& message) {
    _speech.Show(character, message);
}

// The price button's text is bound to _itemButtonText, so CreateItem can write the cost on it. The
// icon starts without a sprite, because the currency is known only once a request arrives.
void FestivalIncreaseCapPopupView::Build() {
    Dialog(*this, {.width = 600, .tone = Tone::Blue}, Title("festival.storage_title"), Body().As(&_description),
           Card(Tone::Cream, Row(Icon({}, 80).As(&_itemImage),
                                 Column(Heading().As(&_itemTitle).Align(Anchor::MiddleLeft),
                                        Caption().As(&_itemDescription).Align(Anchor::MiddleLeft))
                                     .Grow(),
                                 PriceButton(Tone::Gold, "icons/gold",
                                             Bind(this, &FestivalIncreaseCapPopupView::OnGreenButtonClicked))
                                     .Named("Increase")
                                     .As(&_itemButtonText))
                                 .Spacing(14)
                                 .Padding(14, 10)))
        .Furnish(Owner());
}

// Fills the offer from the request. Festival and currency are kept because the button passes them
// to the state later, when the request is no longer at hand.
void FestivalIncreaseCapPopupView::CreateItem(const FestivalIncreaseCapPopupRequest& request) {
    _festival = request.Festival();
    _currencyType = request.CurrencyType();
    // The caps come from the festival's wallet and the price from its props, so without either the
    // texts are left as they are.
    if (!_festival || !_festival->Props())
        return;
    const FestivalWallet& wallet = _festival->Wallet();
    // The soft cap is the present limit and the hard cap the one on offer. With 50 and 80, the
    // description names 50 and 80 and the item line names the gain, 80 - 50 = 30.
    const std::int64_t soft = wallet.SoftCap().GetValue(_currencyType);
    const std::int64_t hard = wallet.HardCap().GetValue(_currencyType);
    _description->SetLocalizedString(
        L::Format(L::Key("warehouse.increase_storage_space"), L::Integer(soft), L::Integer(hard)));
    _itemTitle->SetLocalizedString(L::Key(EnumExtentions::ToLocalizationKey(_currencyType)));
    _itemDescription->SetLocalizedString(L::Format(L::Key("fuel_storage_increase"), L::Integer(hard - soft)));
    _itemImage->SetSprite(FestivalCurrencyAssetCollection::Instance()->GetAsset(_currencyType));
    // The price is looked up per currency and only displayed here; the purchase is left to the
    // state's IncreaseCap.
    _itemButtonText->SetLocalizedString(
        L::Integer(_festival->Props()->WalletCapIncreaseGoldCost().GetValue(_currencyType)));
}

void FestivalIncreaseCapPopupView::OnGreenButtonClicked() {
    // Passes the festival and currency stored by CreateItem, so the state acts on the same pair
    // that the texts describe.
    if (auto* state = dynamic_cast<FestivalIncreaseCapPopupState*>(PopupState()))
        state->IncreaseCap(_festival, _currencyType);
}

} // namespace KVBFestivalSystem
