/*
 * Lays out the HUD as a tree of nodes and furnishes the view's object with it. Build joins the
 * groups, and each group is made from smaller helpers. As stores handles to finished parts in the
 * view's fields, and With callbacks add the components that need real objects. Counters get a
 * LandingPlace, which registers the template that makes their currency's icons fly to them. Many
 * parts are found by name, such as "Icon", "Amount" or "Time", so renaming a node means changing
 * its lookups too.
 */
#include "game/interface/hud/HUDLayout.h"

#include "framework/localization/Localization.h"
#include "framework/tweening/Curves.h"
#include "framework/tweening/InterfaceTracks.h"
#include "framework/tweening/Tweener.h"
#include "game/ads/effects/AdEffectButton.h"
#include "game/ads/effects/KVBAdEffectManager.h"
#include "game/interface/currency/CraneCurrencyBarHUD.h"
#include "game/interface/currency/CurrencyAnimator.h"
#include "game/interface/currency/CurrencyBarHUD.h"
#include "game/interface/currency/FestivalCurrencyBarHUD.h"
#include "game/interface/currency/FlyingCurrency.h"
#include "game/interface/currency/HUDLevelView.h"
#include "game/interface/hud/DropChestHUDButton.h"
#include "game/interface/hud/HUDState.h"
#include "game/interface/hud/HUDViewStateListener.h"
#include "game/interface/hud/TimeSpanDisplay.h"
#include "game/interface/kit/Kit.h"
#include "game/progression/quests/DailyQuestButton.h"
#include "game/shell/Links.h"

using namespace Kit;
using Engine::Object;
using TALMOEngine::Currencies;

namespace {

constexpr float Margin = 14;
constexpr float SmallButton = 60;
constexpr float SideButton = 76;

// Whatever opens a popup is out of the way while the player places a building or draws a road.
constexpr auto OnIsland = {HUDViewState::Island};
// Both lists deduce to std::initializer_list, which only points at its elements. At namespace
// scope those elements last for the whole run, so the callbacks in OnlyIn can use them at any
// time.
constexpr auto NotWhileBuilding = {HUDViewState::Island, HUDViewState::WorldMap};

// Goes to the named descendant first, and then to a T on it or below it. Inactive objects count,
// because parts such as the "Sale" badge start hidden. The name and the T both have to exist, as
// the results are dereferenced without a check.
template <class T>
T& Part(const Object& object, std::string_view name) {
    return *object.FindDescendant(name)->GetInChildren<T>(Engine::Inactive::Include);
}

/// Gives a counter's "Icon" the animation for when something lands on it.
Tweening::Tweener& BumpOf(const Object& counter) {
    return Motions::Bump(*counter.FindDescendant("Icon"));
}

/// Has a currency's icons fly to the "Icon" of the counter on its object.
class LandingPlace final : public Engine::Component {
public:
    LandingPlace(std::string_view currency, std::string sprite) : _currency(currency), _sprite(std::move(sprite)) {}

private:
    // Requires the counter on its own object, so each caller adds the CurrencyTweenHelper first
    // and the LandingPlace after it. The animator has to exist by then as well.
    void OnCreate() override {
        KVB::CurrencyAnimator::Instance()->SetTemplate(
            _currency, KVB::FlyingCurrency::MakeTemplate(_sprite, Owner().Require<KVB::CurrencyTweenHelper>(),
                                                         *Owner().FindDescendant("Icon")));
    }

    std::string _currency;
    std::string _sprite;
};

// Hidden from the start; callers keep a handle through As, so that the view can show it. Goals
// passes an empty wording and keeps the label's handle too, to have the text filled in later.
Node Mark(Wording wording = Localization::Literal("!")) {
    return Badge(Tone::Red, std::move(wording)).At(Anchor::UpperRight, {-9, -9}).Hidden();
}

/// Hangs over the lower edge of a button.
Node TimePlate() {
    return DarkPanel(Outlined({}, 16)).Named("Time").Padding({9, 9, 0, 2}).Height(26).At(Anchor::LowerCenter, {0, 2});
}

Node ChestButton() {
    return RoundButton(Tone::Purple, "icons/chest", {}, SideButton)
        .Named("DropChestButton")
        .Holding(TimePlate().At(Anchor::LowerCenter, {0, 10}),
                 Icon("icons/check", 34).Named("Ready").At(Anchor::UpperRight, {-9, -9}))
        .With([](Object& object) {
            Object& time = *object.FindDescendant("Time");
            auto& chest = object.Add<DropChestHUDButton>(time.Add<TimeSpanDisplay>(Part<LocalizedText>(time, "Text")),
                                                         *object.FindDescendant("Ready"));
            // The click is bound here and not in RoundButton, since its receiver exists only once
            // the object does.
            object.Require<Engine::UI::Button>().Clicked += Bind(&chest, &DropChestHUDButton::OnHUDButtonClick);
        });
}

Node Arrow() {
    // The endless bobbing, by 18 and back in 0.8, moves the inner picture. The outer "Arrow" node
    // isn't touched by it, and can be placed and shown through the view's handle.
    const Node pointer = Picture("ui/pointer").Pin(Anchor::LowerCenter).With([](Object& object) {
        using namespace Tweening;
        object.Add<Tweener>(TweenerSettings{.playOnStart = true, .loop = true})
            .AddTrack<AnchoredPositionYTweenerTrack>(Engine::UI::RectOf(object), 0, 18,
                                                     TrackTiming{.duration = 0.8f, .curve = Curves::ThereAndBack()});
    });
    return Node("Arrow").At(Anchor::UpperCenter).Holding(pointer).Hidden();
}

} // namespace

HUDLayout::HUDLayout(HUDView& view) : _view(view), _state(view.StateAs<HUDState>()) {}

// The two upper corners aren't limited by OnlyIn, so the level and the money stay while the player
// builds. Goals, offers and menus belong to the island and the world map, and the building tools
// to the island alone.
void HUDLayout::Build() {
    Node()
        .Holding(CityCorner().Pin(Anchor::UpperLeft, {Margin - 4, -Margin + 6}),
                 MoneyCorner().Pin(Anchor::UpperRight, {-Margin, -Margin}),
                 OnlyIn(NotWhileBuilding, Goals()).Pin(Anchor::UpperLeft, {Margin, -118}),
                 OnlyIn(NotWhileBuilding, Offers()).Pin(Anchor::UpperRight, {-Margin, -92}),
                 OnlyIn(NotWhileBuilding, Menus()).Pin(Anchor::LowerLeft, {Margin, Margin - 4}),
                 OnlyIn(OnIsland, BuildTools()).Pin(Anchor::LowerRight, {-Margin, Margin - 4}),
                 Arrow().As(&_view._attentionArrow))
        .Furnish(_view.Owner());
}

Node HUDLayout::CityCorner() {
    // Three statistics of 150 and two gaps of 8 make 466. Starting 106 in, the row ends at 572,
    // well past the 340 of the Level node that holds it.
    const Node statistics = FixedRow(Statistic("Happiness", "icons/happiness", Tone::Gold, _view._happiness),
                                     Statistic("Population", "icons/people", Tone::Green, _view._population),
                                     Statistic("Jobs", "icons/jobs", Tone::Purple, _view._jobs));
    return Level().Holding(statistics.Spacing(8).Pin(Anchor::UpperLeft, {106, -48}));
}

Node HUDLayout::Level() {
    // The level number is a child of the star. That is why Part finds it under "Icon", and why it
    // moves along when the star is bumped.
    const Node star = Icon("icons/level_big", 92).Holding(Outlined({}, 30).Fill({24, 24, 30, 22}));
    return Node("Level")
        .Size(340, 92)
        .Holding(ProgressBar(Tone::Blue).Named("Experience").Size(270, 28).Pin(Anchor::UpperLeft, {66, -14}),
                 star.Pin(Anchor::UpperLeft))
        .With([](Object& object) {
            object.Add<KVB::HUDLevelView>(BumpOf(object), Part<LocalizedText>(object, "Icon"),
                                          Part<Engine::UI::Image>(object, "Fill"));
            object.Add<LandingPlace>(Currencies::XP, "icons/xp");
        });
}

Node HUDLayout::Statistic(std::string name, Art icon, Tone tone, HUDView::Statistic& parts) {
    const Node bar = ProgressBar(tone).As(&parts.bar).As(&parts.label).FontSize(16).Size(124, 26);
    return Node(std::move(name))
        .Size(150, 38)
        .Holding(bar.Pin(Anchor::MiddleRight), Icon(std::move(icon), 38).Pin(Anchor::MiddleLeft));
}

Node HUDLayout::MoneyCorner() {
    // Cranes aren't part of the balance, so they take a plain Counter with a HUD of their own in
    // place of Money. The row is 146 + 226 + 176 and two gaps of 14, which makes 576.
    const Node cranes = Counter("Cranes", "icons/crane", 146, &HUDState::OpenCraneShopPopup).With([](Object& object) {
        object.Add<KVB::CraneCurrencyBarHUD>(BumpOf(object), Part<LocalizedText>(object, "Amount"));
        object.Add<LandingPlace>(KVB::CurrencyAnimator::Crane, "icons/crane");
    });
    return FixedRow(cranes, Money(Currencies::Cash, "icons/cash", 226, &HUDState::OpenCashPopup, _view._cashBar),
                    Money(Currencies::Gold, "icons/gold", 176, &HUDState::OpenGoldPopup, _view._goldBar))
        .Spacing(14);
}

Node HUDLayout::Counter(std::string name, Art icon, float width, Handler onAdd) {
    const Node amount = HudBar({Outlined({}, 22).Named("Amount").Grow()}).Padding({40, 36, 0, 3});
    // Only the plus button goes away while the player builds; the amount itself stays.
    const Node add = Button("Add", Tone::Green, "glyphs/plus", onAdd, 46);
    return Node(std::move(name))
        .Size(width, 56)
        .Holding(amount.Fill({14, 10, 6, 6}), Icon(std::move(icon), 56).At(Anchor::MiddleLeft, {26, 0}),
                 OnlyIn(NotWhileBuilding, add).Pin(Anchor::MiddleRight, {0, -1}));
}

// Adds to a Counter what a balance currency needs: a sale badge, hidden until EnableSale, the
// CurrencyBarHUD that counts, and the place where its icons land.
Node HUDLayout::Money(std::string_view currency, const std::string& icon, float width, Handler onAdd,
                      Handle<KVB::CurrencyBarHUD>& bar) {
    return Counter(std::string(currency), icon, width, onAdd)
        .Holding(Badge().Named("Sale").Rotated(6).At(Anchor::LowerRight, {-50, 0}).Hidden())
        .With([currency, icon, &bar](Object& object) {
            // bar refers to a field of the view, so it is still there when the callback fills it
            // in. The icon name is captured as a copy, because the parameter is only a reference.
            bar = object.Add<KVB::CurrencyBarHUD>(currency, BumpOf(object), Part<LocalizedText>(object, "Amount"),
                                                  *object.FindChild("Sale"), Part<LocalizedText>(object, "Sale"));
            object.Add<LandingPlace>(currency, icon);
        });
}

Node HUDLayout::Goals() {
    const Node quests = Button("Quests", Tone::Purple, "icons/quests", &HUDState::OpenRewardsPopup, SideButton)
                            .Holding(Mark({}).As(&_view._rewardBadge).As(&_view._rewardBadgeLabel));
    // The view decides how many daily quest buttons there are: each of its handles gets a button
    // of its own.
    Nodes dailyQuests;
    for (Handle<DailyQuestButton>& button : _view._dailyQuestButtons)
        dailyQuests.push_back(DailyQuestButton::Make().As(&button));
    return Column(quests, dailyQuests,
                  Button("Advisor", Tone::Cream, "icons/advisor", &HUDState::OpenCityAdvisorPopup, SideButton))
        .Spacing(10);
}

Node HUDLayout::Offers() {
    const Node time = TimePlate().With([this](Object& object) {
        _view._festivalTimeDisplay = object.Add<TimeSpanDisplay>(Part<LocalizedText>(object, "Text"));
    });
    const Node festival =
        Button("Festival", Tone::Purple, "icons/festival", &HUDState::OnFestivalPopupRequested, SideButton)
            .Holding(time)
            .With([this](Object& object) {
                // This bump moves the whole button and is kept for the view; the one made next
                // moves only the icon, when a currency lands.
                _view._festivalIntroTweener = Motions::Bump(object);
                // Where festival currencies land, each on its own icon.
                object.Add<KVB::FestivalCurrencyBarHUD>(BumpOf(object));
                // These names must match the enumerator names under which the animator launches
                // festival currencies, or Launch logs an error and uses the cash icon. All four
                // places share the one FestivalCurrencyBarHUD added above.
                for (const auto& [currency, icon] : {std::pair("Crate", "icons/crate"),
                                                     {"Citizen", "icons/citizen"},
                                                     {"Battery", "icons/battery"},
                                                     {"Token", "icons/token"}})
                    object.Add<LandingPlace>(currency, icon);
            });
    const Node adEffects = FixedRow(AdEffect("ExtraCollectAdEffect", "icons/double_cash", _view._adEffectButtons[0]),
                                    AdEffect("TimeAdEffect", "icons/fast_forward", _view._adEffectButtons[1]))
                               .Spacing(10);
    // The festival button and the three offers start hidden, while the ad effects do not.
    return Column(festival.As(&_view._festivalGroup).Hidden(), adEffects,
                  Offer("StarterDeals", Tone::Gold, "icons/starter_deal", &HUDState::OpenStarterDealsPopup,
                        _view._starterDealsHUDTimer),
                  Offer("CashSale", Tone::Red, "icons/cash", &HUDState::OpenCashPopup, _view._cashSaleHUDTimer),
                  Offer("GoldSale", Tone::Red, "icons/gold", &HUDState::OpenGoldPopup, _view._goldSaleHUDTimer))
        .Spacing(16);
}

Node HUDLayout::AdEffect(std::string name, Art icon, Handle<AdEffectButton>& button) {
    // A ring that is full while a video is ready, and empties while the effect runs.
    const Node ring = Picture("ui/ring").Named("Ring").Tint(Color::FromRgb(0xFFC93C)).Fill({-5, -5, -5, -1});
    const Node badge = Icon("icons/video_small", 30).Named("VideoReady").At(Anchor::UpperRight, {-4, -4});
    return RoundButton(Tone::Blue, std::move(icon), {}, SideButton)
        .Named(std::move(name))
        .Holding(ring, badge)
        .With([&button](Object& object) {
            auto& ringImage = Part<Engine::UI::Image>(object, "Ring");
            ringImage.SetFillMethod(Engine::UI::Image::FillMethod::Clockwise);
            // Child(0) is taken by position, so it depends on the order in which RoundButton lays
            // out its parts.
            button = object.Add<AdEffectButton>(
                object.Child(0).Require<Engine::UI::Image>(), Part<Engine::UI::Image>(object, "Icon"), ringImage,
                *object.FindDescendant("VideoReady"), object.Require<Engine::UI::Button>());
            object.Require<Engine::UI::Button>().Clicked += Bind(button.Get(), &AdEffectButton::OnPressed);
        });
}

// The timer is built around the text on the "Time" plate, and its handle goes to a field of the
// view.
Node HUDLayout::Offer(std::string name, Tone tone, Art icon, Handler onClick, Handle<HUDTimer>& timer) {
    return Button(std::move(name), tone, std::move(icon), onClick, SideButton)
        .Holding(TimePlate())
        .Hidden()
        .With([&timer](Object& object) { timer = object.Add<HUDTimer>(Part<LocalizedText>(object, "Time")); });
}

Node HUDLayout::Menus() {
    // Gives one button or none at all. An empty list adds no child to the row, so a link without
    // an address leaves no gap.
    const auto link = [this](std::string_view address, std::string name, Art icon, Handler onClick) {
        return Links::HasAddress(address) ? Nodes{Button(name, Tone::Cream, icon, onClick, SmallButton)} : Nodes{};
    };
    // Made with RoundButton directly because its click goes to the view; the Button helper binds
    // to the state.
    const Node map = RoundButton(Tone::Blue, "icons/world_map", Bind(&_view, &HUDView::OnWorldMapClicked), 88)
                         .Named("WorldMap")
                         .Holding(Mark().As(&_view._worldMapExclamationMark));
    const Node settings = Button("Settings", Tone::Cream, "icons/settings", &HUDState::OpenSettingsPopup, SmallButton)
                              .Holding(Mark().As(&_view._settingsAttentionParent));
    // The row as a whole shows on the world map too, so these island-only toggles need a limit of
    // their own.
    const Node views = FixedRow(
        Toggle("HideBuildings", "icons/eye", &HUDState::ToggleBuildingsHidden, _view._eyeButtonFillToggle),
        Toggle("ShowLevels", "icons/levels", &HUDState::ToggleUpgradeLevelView, _view._upgradeButtonFillToggle));
    // The map button is 88 high and the others 60, so the row is aligned to its lower edge.
    return FixedRow(map, settings,
                    Button("Social", Tone::Cream, "icons/social", &HUDState::OpenSocialPopup, SmallButton),
                    link(Links::Facebook, "Facebook", "icons/thumbs_up", &HUDState::OpenFacebook),
                    link(Links::GameFacebook, "GameFacebook", "icons/heart", &HUDState::OpenGameFacebook),
                    link(Links::Telegram, "Telegram", "icons/messenger", &HUDState::OpenTelegram),
                    OnlyIn(OnIsland, views.Spacing(8)))
        .Spacing(8)
        .With([](Object& object) { object.Require<Engine::UI::LayoutGroup>().SetChildAlignment(Anchor::LowerLeft); });
}

Node HUDLayout::BuildTools() {
    // This group is hidden apart from its row: the view shows it through _buildDemolishButton,
    // while OnlyIn governs the whole row.
    const Node work = FixedRow(Button("SpeedUp", Tone::Gold, "icons/speedup", &HUDState::SpeedUpTime, 68),
                               Button("Queue", Tone::Blue, "icons/queue", &HUDState::OpenBuildDemolishPopup, 68)
                                   .As(&_view._tutorialButtons[HUDView::CraneButton]));
    // The buttons grow from 68 to 116 towards the corner, and the lower right alignment keeps them
    // on one base line.
    return FixedRow(work.Named("Work").Spacing(8).As(&_view._buildDemolishButton).Hidden(), ChestButton(),
                    Button("Roads", Tone::Blue, "icons/road_big", &HUDState::OpenRoadSelectionPopup, 88)
                        .As(&_view._tutorialButtons[HUDView::RoadButton]),
                    Button("Shop", Tone::Green, "icons/build_big", &HUDState::OpenShopPopup, 116)
                        .As(&_view._tutorialButtons[HUDView::ShopButton]))
        .Spacing(8)
        .With([](Object& object) { object.Require<Engine::UI::LayoutGroup>().SetChildAlignment(Anchor::LowerRight); });
}

// onClick is a method of HUDState, so these clicks go straight to the state and pass by the view.
Node HUDLayout::Button(std::string name, Tone tone, Art icon, Handler onClick, float size) const {
    return RoundButton(tone, std::move(icon), Bind(&_state, onClick), size).Named(std::move(name));
}

Node HUDLayout::Toggle(std::string name, Art icon, Handler onClick, Handle<Object>& filled) const {
    // The state plays a switch's sound.
    const Node button =
        Sounding(std::nullopt, Button(std::move(name), Tone::Cream, std::move(icon), onClick, SmallButton));
    return button.With([&filled](Object& object) {
        // The green fill can be added only once the button exists, as it goes under the button's
        // first child. It starts hidden, and the handle lets the view show it.
        filled = Picture(SpriteOf("round", Tone::Green)).Named("Filled").Fill().Hidden().AddTo(object.Child(0));
        // Comes before its siblings so that they are drawn over it.
        filled->SetAsFirstSibling();
    });
}

// The listener sits on the very object it governs, so limits can be nested, as with the toggles
// inside the menu row.
Node HUDLayout::OnlyIn(Modes modes, const Node& node) const {
    return node.With([this, modes](Object& object) { object.Add<HUDViewStateListener>(_view, modes); });
}
