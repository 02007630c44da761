/*
 * Shows how a festival ended and plays it as a chain of tweens, in which the end of one step
 * starts the next. Init fills in the outcome and Open starts the chain. It fades the body in, pops
 * in the earned stars one by one, opens the gift or merely bumps it, and fades in the leftovers.
 * Last, the cash counts up while the leftover stock counts down to zero. The continue button
 * leaves the claim and the closing to the popup state.
 */
#include "game/festival/popups/rewards/FestivalRewardPopupView.h"

#include "framework/localization/Localization.h"
#include "framework/tweening/LocalizedIntegerTweenHelper.h"
#include "game/city/buildings/KVBBuilding.h"
#include "game/festival/assets/FestivalCharacterAssetCollection.h"
#include "game/festival/assets/FestivalCurrencyAssetCollection.h"
#include "game/festival/popups/CatalogueBuilding.h"
#include "game/festival/popups/rewards/FestivalRewardPopupState.h"
#include "game/festival/properties/FestivalProperties.h"
#include "game/festival/wallet/FestivalWallet.h"
#include "game/interface/buildings/BuildingPicture.h"
#include "game/interface/currency/CurrencyAnimationSource.h"
#include "game/interface/kit/Kit.h"
#include "game/shell/lifecycle/KVBSessionRestarter.h"

namespace KVBFestivalSystem {

using namespace Kit;
namespace L = Localization;
using Tweening::Tweener;

namespace {

constexpr int StarCount = 3;
constexpr float RewardPictureSize = 150;
/// The prize stands larger than the gift it came in.
constexpr Vector2 RareBuildingRoom{200, 140};

} // namespace

// The component is added inside the node, so a caller can fetch it with Require once the node is
// placed, as UpdateWalletCurrencies does.
Node StockLeftCurrencyItem::Make() {
    return Node("StockLeft").With([](Engine::Object& object) { object.Add<StockLeftCurrencyItem>().Build(); });
}

void StockLeftCurrencyItem::Build() {
    Handle<LocalizedText> amount;
    Row(Icon({}, 40).As(&_icon), Heading().As(&amount)).Spacing(4).Furnish(Owner());
    _label = Owner().Add<LocalizedIntegerTweenHelper>(*amount);
}

// Shows the full amount at first. It stays until StartTweening counts it down at the end of the
// chain.
void StockLeftCurrencyItem::Init(const FestivalCurrency& currency) {
    _label->TweenTo(Decimal(currency.Amount()));
    _icon->SetSprite(FestivalCurrencyAssetCollection::Instance()->GetAsset(currency));
}

void StockLeftCurrencyItem::StartTweening() {
    _label->TweenTo(Decimal(0));
}

void FestivalRewardPopupView::Build() {
    Handle<LocalizedText> cash;
    Nodes stars;
    // Sized before the loop because each callback keeps a reference to its element. Growing the
    // vector later would move the elements and leave those references dangling.
    _starTweens.resize(StarCount);
    for (Handle<Tweener>& tween : _starTweens)
        stars.push_back(Stack(Icon("festival/star_open", 72),
                              Icon("festival/star_done", 72).Named("Earned").With([&tween](Engine::Object& star) {
                                  tween = Motions::PopIn(star);
                              }))
                            .Named("Star")
                            .Size(72, 72));
    const Node title = Stack(Ribbon(Tone::Green, "festival.success_title").As(&_success),
                             Ribbon(Tone::Red, "festival.failure_title").As(&_failure));
    const Node gift =
        Stack(Icon("festival/gift_closed", RewardPictureSize)
                  .Named("Gift")
                  .As(&_giftboxImage)
                  .With([this](Engine::Object& object) {
                      // The same motion twice, since the two have different followers. The stump
                      // accompanies each star and starts nothing, while the end of the hint leads
                      // on to the leftovers.
                      _giftboxStump = Motions::Bump(object);
                      _giftboxHint = Motions::Bump(object);
                  }),
              Node("RareBuilding").Holding(Picture().As(&_buildingRewardImage).With([this](Engine::Object& object) {
                  _giftboxOpen = Motions::PopIn(object);
              })))
            .Size(RewardPictureSize, RewardPictureSize);
    const Node prize = Column(gift, Line().Named("BuildingName").As(&_buildingRewardLabel)).Spacing(4).Width(220);
    const Node speech = Row(Picture("portraits/festival_manager").Size(100, 122),
                            Column(Line().As(&_characterNameLabel).Align(Anchor::MiddleLeft),
                                   Body().Named("Message").As(&_characterMessageText).Align(Anchor::UpperLeft))
                                .Spacing(4)
                                .Grow())
                            .Spacing(12)
                            .Grow();
    const Node leftovers =
        Inset(Row(Row().Named("StockLeft").Spacing(14).As(&_stockLeftContainer),
                  Icon("glyphs/right", 36).Tint(Colors::FaintInk),
                  Row(Icon("icons/cash", 44), Heading().Named("Cash").As(&cash))
                      .Spacing(4)
                      .Add<KVB::CurrencyAnimationSource>(KVBEnums::CurrencyAnimPositionType::ScreenPosition)
                      .As(&_cashAnimationSource))
                  .Spacing(18))
            .Named("Leftovers")
            .With([this](Engine::Object& object) { _endTween = Motions::FadeIn(object); });
    const Node body =
        Column(
            Row(stars).Named("Stars").Spacing(12), Row(prize, speech).Spacing(16), leftovers,
            GreenButton("continue_message", Bind(this, &FestivalRewardPopupView::OnContinueClicked)).Named("Continue"))
            .Spacing(14)
            .Padding({26, 26, 20, 24})
            .Holding(Tappable(Node("AnimationOverlay"), Bind(this, &FestivalRewardPopupView::OnAnimationOverlayClicked))
                         .Named("AnimationOverlay")
                         .Fill({0, 0, 0, 120})
                         .As(&_animationOverlay))
            .With([this](Engine::Object& object) { _beginTween = Motions::FadeIn(object); });
    DialogAround(*this, {.width = 860, .tone = Tone::Purple}, title, body).Furnish(Owner());
    // Comes after Furnish because it needs the object behind the `cash` handle.
    _cashRewardLabel = cash->Owner().Add<LocalizedIntegerTweenHelper>(*cash);
}

// The opened gift and the hint share one handler, so success and failure join again at the
// leftovers. The star tweens are left out here, as AnimateNextStar subscribes to each one just
// before playing it.
void FestivalRewardPopupView::OnStart() {
    _tweenFinishes.push_back(
        _beginTween->FinishedPlaying.Subscribe(Bind(this, &FestivalRewardPopupView::OnBeginTweenFinished)));
    _tweenFinishes.push_back(
        _giftboxOpen->FinishedPlaying.Subscribe(Bind(this, &FestivalRewardPopupView::OnGiftboxFinished)));
    _tweenFinishes.push_back(
        _giftboxHint->FinishedPlaying.Subscribe(Bind(this, &FestivalRewardPopupView::OnGiftboxFinished)));
    _tweenFinishes.push_back(
        _endTween->FinishedPlaying.Subscribe(Bind(this, &FestivalRewardPopupView::OnEndTweenFinished)));
}

void FestivalRewardPopupView::OnDestroy() {
    _tweenFinishes.clear();
}

std::vector<Handle<Tweener>> FestivalRewardPopupView::AllTweens() const {
    std::vector<Handle<Tweener>> tweens{_beginTween, _endTween, _giftboxOpen, _giftboxStump, _giftboxHint};
    tweens.insert(tweens.end(), _starTweens.begin(), _starTweens.end());
    return tweens;
}

// The wallet, the properties and the earn source may each be null. Missing properties leave the
// festival's name empty and no building, a missing wallet counts as an empty balance, and without
// a source the cash animation is not set up.
void FestivalRewardPopupView::Init(const FestivalWallet* wallet, const FestivalProperties* props,
                                   const TALMOEngine::Currencies& walletReward, const Tracked* walletRewardEarnSource,
                                   int numberOfStars, bool isFestivalSuccess) {
    _walletReward = walletReward;
    _starsEarned = numberOfStars;
    // The cash stands at 0 through the animation, and OnEndTweenFinished counts it up to the
    // reward stored above.
    _cashRewardLabel->TweenTo(Decimal(0), Decimal(0), 0.0f);
    if (walletRewardEarnSource)
        _cashAnimationSource->Init(walletRewardEarnSource);

    const KVBBuilding* building = props ? FindCatalogueBuilding(props->SuccessRewardBuildingName()) : nullptr;
    const FestivalCharacter manager =
        FestivalCharacterAssetCollection::Instance()->GetAsset(FestivalCharacterType::FestivalManager);
    _characterNameLabel->SetLocalizedString(manager.ColoredCharacterNameWithSemiColonSpace());
    const LocalizedString name = props ? L::Key(props->StringReference()) : L::EmptyLocalizedString;
    if (isFestivalSuccess) {
        _buildingRewardLabel->SetLocalizedString(building ? L::Key(building->LocalizationKey())
                                                          : L::EmptyLocalizedString);
        _characterMessageText->SetLocalizedString(L::Concat(L::Format(L::Key("festival_success"), name),
                                                            L::LiteralDoubleNewLineString,
                                                            L::Key("earned_rare_building")));
    } else {
        _buildingRewardLabel->SetLocalizedString(L::EmptyLocalizedString);
        _characterMessageText->SetLocalizedString(L::Concat(L::Key("didnt_deliver"), L::LiteralDoubleNewLineString,
                                                            L::Format(L::Key("convert_refund"), name, L::Key("cash"))));
    }
    // Done after a failure too, but the picture then stays hidden, as only the success branch of
    // AnimateNextStar activates it.
    if (building)
        ShowCentred(*_buildingRewardImage, building->PopupIconSprite(), RareBuildingRoom);
    // Puts the closed gift back in front, because an earlier success may have swapped it for the
    // building.
    _buildingRewardImage->Owner().SetActive(false);
    _giftboxImage->Owner().SetActive(true);
    _success->SetActive(isFestivalSuccess);
    _failure->SetActive(!isFestivalSuccess);
    UpdateWalletCurrencies(wallet ? wallet->Balance() : FestivalCurrencies());
}

// Matches the shown items to the currencies by name, reusing what it can. With items for A and B
// and new currencies B and C, B keeps its item and gets the new amount, C gets a new one, and A is
// destroyed.
void FestivalRewardPopupView::UpdateWalletCurrencies(const FestivalCurrencies& currencies) {
    std::map<std::string, Handle<StockLeftCurrencyItem>> items;
    for (int index = 0; index < currencies.KeyCount(); ++index) {
        const FestivalCurrency currency = currencies.GetCurrency(index);
        auto found = _stockItems.find(currency.Name());
        Handle<StockLeftCurrencyItem> item =
            found != _stockItems.end()
                ? found->second
                : Handle(StockLeftCurrencyItem::Make().AddTo(*_stockLeftContainer).Require<StockLeftCurrencyItem>());
        // Taken out of the old map, so that what remains there after the loop is exactly what has
        // no currency any more.
        if (found != _stockItems.end())
            _stockItems.erase(found);
        item->Init(currency);
        items.emplace(currency.Name(), item);
    }
    for (const auto& [name, item] : _stockItems)
        item->Owner().Destroy();
    _stockItems = std::move(items);
}

// Starts counting at once, and also stores the reward so that OnEndTweenFinished counts to the new
// value if the chain is still running.
void FestivalRewardPopupView::UpdateCashReward(const TALMOEngine::Currencies& walletReward) {
    _walletReward = walletReward;
    _cashRewardLabel->TweenTo(Decimal(0), walletReward.GetValue(TALMOEngine::Currencies::Cash));
}

void FestivalRewardPopupView::Open() {
    PopupBaseView::Open();
    // Every tween returns to its start before the first one plays, so a second opening does not
    // begin with the stars and leftovers of the one before.
    for (const Handle<Tweener>& tween : AllTweens())
        tween->StopAndReset();
    _animationOverlay->SetActive(true);
    _beginTween->Play();
    // Paired with the unregistering in Close, so the popup counts as a critical process just while
    // it is open.
    KVBSessionRestarter::Instance()->RegisterCriticalProcess(this);
}

void FestivalRewardPopupView::Close() {
    _cashAnimationSource->Deinit();
    KVBSessionRestarter::Instance()->UnregisterCriticalProcess(this);
    PopupBaseView::Close();
}

// Removes only the overlay, and the tweens play on. Open puts it back for the next showing.
void FestivalRewardPopupView::OnAnimationOverlayClicked() {
    _animationOverlay->SetActive(false);
}

// Calls the same method as the state's DismissPopup, so the button and the back key claim in the
// same way. Under another kind of state the click does nothing.
void FestivalRewardPopupView::OnContinueClicked() {
    if (auto* state = dynamic_cast<FestivalRewardPopupState*>(PopupState()))
        state->OnClaimReward();
}

void FestivalRewardPopupView::OnBeginTweenFinished() {
    // Starts again from the first star, since the index still holds the count of the previous run.
    _animatingStarIndex = 0;
    AnimateNextStar();
}

// Plays one star per call and is called again when that star ends. With 2 stars earned, the first
// two calls play stars 0 and 1, and the third finds 2 < 2 false and moves on to the gift. With
// none earned, the first call goes straight to the gift.
void FestivalRewardPopupView::AnimateNextStar() {
    const int starTweens = static_cast<int>(_starTweens.size());
    // The second test keeps the index within the vector, so a count above 3 still plays just three
    // stars.
    if (_animatingStarIndex < _starsEarned && _animatingStarIndex < starTweens) {
        Tweener& star = *_starTweens[static_cast<std::size_t>(_animatingStarIndex++)];
        // Subscribed before Play, so the end of the star cannot be missed.
        star.FinishedPlaying += Bind(this, &FestivalRewardPopupView::OnStarTweenFinished);
        star.Play();
        return;
    }
    // Init set this ribbon from the outcome, and its active flag is the view's only record of
    // success.
    if (_success->IsActive()) {
        _giftboxImage->Owner().SetActive(false);
        // Without a sprite the picture stays hidden, so no empty image takes the gift's place.
        _buildingRewardImage->Owner().SetActive(static_cast<bool>(_buildingRewardImage->GetSprite()));
        _giftboxOpen->Play();
    } else {
        _giftboxHint->Play();
    }
}

void FestivalRewardPopupView::OnStarTweenFinished(Tweener& star) {
    // AnimateNextStar subscribes anew for each play. Were this one kept, the star would report its
    // end twice at the next opening and the chain would run ahead.
    star.FinishedPlaying -= Bind(this, &FestivalRewardPopupView::OnStarTweenFinished);
    // The bump for the previous star may still be running, so it is reset to give each star a
    // whole one.
    _giftboxStump->StopAndReset();
    _giftboxStump->Play();
    AnimateNextStar();
}

void FestivalRewardPopupView::OnGiftboxFinished() {
    _endTween->Play();
}

// Uses the latest stored reward, including a change that came in during the animation. Cash and
// stock move together, which shows the leftovers being turned into cash.
void FestivalRewardPopupView::OnEndTweenFinished() {
    _cashRewardLabel->TweenTo(Decimal(0), _walletReward.GetValue(TALMOEngine::Currencies::Cash));
    for (const auto& [name, item] : _stockItems)
        item->StartTweening();
}

} // namespace KVBFestivalSystem
