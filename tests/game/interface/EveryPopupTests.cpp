/*
 * Opens every popup of the game in every language and at three display sizes, and checks that its
 * texts fit and its controls can be reached. Popups that need content get it from a list of sample
 * requests, and the remaining ones are entered directly through the state machine. Each popup is
 * inspected tab by tab and closed before the next one opens. A change of language loads the game
 * scene again before the round is repeated.
 */
#include "BuildingsTest.h"
#include "engine/Screen.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Label.h"
#include "framework/localization/Cultures.h"
#include "framework/localization/Localization.h"
#include "game/interface/buildings/BuildingPopupRequest.h"
#include "game/interface/buildings/UnlockBuildingPopupRequest.h"
#include "game/interface/buildings/WorkPopupRequests.h"
#include "game/interface/placement/PlacementPopupRequests.h"
#include "game/interface/popups/GenericPopupRequest.h"
#include "game/interface/popups/PopupBaseState.h"
#include "game/interface/popups/PopupManager.h"
#include "game/interface/settings/SettingsPopupRequests.h"
#include "game/interface/widgets/TabView.h"
#include "game/progression/quests/QuestPopupRequest.h"
#include "game/progression/rewards/DailyRewardPopupRequest.h"
#include "game/progression/rewards/LevelUpPopupRequest.h"
#include "game/progression/rewards/ReceiveRewardPopupRequest.h"
#include "game/shell/KVBSettings.h"
#include "game/shell/assets/UISpriteAssetCollection.h"
#include "game/shell/loading/GameSceneRequest.h"
#include "game/shop/ShopPopupRequests.h"
#include "game/world/grid/ObjectTemplateManager.h"
#include "support/Playing.h"

using namespace Engine;
using Localization::Key;

namespace {

using Requests = std::vector<std::unique_ptr<const PopupRequest>>;

/// A path that no line holds whole.
constexpr std::string_view DeepFile = "/home/someone/.local/share/Orvane/Calvoria/Storage/Player/Game/Data12";

/// What the popups are filled with. One that has no request here is opened all the same, as it was built.
Requests Samples(KVBBuilding& unfinished) {
    Requests samples;
    // Each request is moved to the heap as its own type, so the one list can hold them all through
    // their common base.
    const auto add = [&]<class Request>(Request request) {
        samples.push_back(std::make_unique<Request>(std::move(request)));
    };
    const Sprite icon = UISpriteAssetCollection::Instance()->GetAsset(KVBEnums::UISpriteType::CloudSaveIcon);
    add(GenericPopupRequest::GetOkCancelPopup(Key("option_start_new_game"), Key("conflict_gameversion_body"), icon, {},
                                              {}, true, false));
    // Held from left to right by marks, as the notices of saving give it.
    const LocalizedString deepFile = Localization::Literal(fmt::format("\u200E{}\u200E", DeepFile));
    add(GenericPopupRequest::GetInfoPopup(Key("storage_warning_unreadable_title"),
                                          Localization::Format(Key("storage_warning_failed"), deepFile), {}, true,
                                          false));
    add(GenericPopupRequest::GetInfoPopup(Key("storage_warning_unreadable_title"),
                                          Localization::Format(Key("storage_warning_unreadable"), deepFile), {}, true,
                                          false));
    TALMOEngine::ObjectTemplateManager& templates = *TALMOEngine::ObjectTemplateManager::Instance();
    add(BuildConfirmPopupRequest(templates.GetTemplateWithName("Cottage"), false));
    add(BuildingPopupRequest(templates.GetTemplateWithName("Bakery").Get<KVBBuilding>(),
                             KVBEnums::BuildingPopupContent::Preview));
    add(UnlockBuildingPopupRequest(*templates.GetTemplateWithName("FerryTerminal").Get<KVBBuilding>()));
    add(BuildingSpeedupPopupRequest(unfinished));
    add(BuildDemolishPopupRequest(KVBEnums::BuildDemolishTabs::Build));
    add(BuildDemolishPopupRequest(KVBEnums::BuildDemolishTabs::Demolish));
    add(SpeedupPopupRequest());
    add(RoadSelectionPopupRequest());
    add(SettingsPopupRequest());
    add(QuestPopupRequest(true));
    for (const auto& streak : DailyReward::LoadStreaks())
        add(DailyRewardPopupRequest(streak, 3));
    add(QuestPopupRequest(false));
    // Amounts in the millions make the rewards wide, which puts the layout to the test.
    add(LevelUpPopupRequest(3, {{"Cash", 1230000}, {"Gold", 20}}));
    add(ReceiveRewardPopupRequest({{"Cash", 1230000}, {"Gold", 20}}));
    add(CloudSaveConflictPopupRequest({}, {}, 7, 112));
    add(ShopPopupRequest(KVBEnums::ShopMenuTabs::Cash));
    add(MoreCashGoldPopupRequest({TALMOEngine::Currencies::Cash, 1250000}, 5, {}));
    return samples;
}

class EveryPopup : public BuildingsTest {
protected:
    void OpenEach() {
        PopupManager& manager = *PopupManager::Instance();
        auto& fsm = manager.Owner().Require<FiniteStateMachine>();
        manager.CloseRecursive(false);
        // With all popups closed, the state left is the screen beneath them, which gets the same
        // inspection.
        Inspect(*fsm.CurrentState());

        std::set<State*> filled;
        // With 100,000 seconds to go, nearly 28 hours, the cottage stays unfinished while the
        // popups are inspected.
        for (auto& request : Samples(*Begun("ThatchedCottage", 100'000))) {
            // The state has to be looked up before the request is moved away, as the pointer is
            // null afterwards.
            State* popup = fsm.GetState(request->PopupType());
            manager.RequestPopup(std::move(request));
            filled.insert(popup);
            Inspect(*popup);
        }
        for (const Handle<State>& state : fsm.States()) {
            // The cast drops states that are not popups, and the set drops those already inspected
            // with a sample.
            if (state.As<PopupBaseState>() && !filled.contains(state.Get())) {
                fsm.SwitchState(state.Get());
                Inspect(*state);
            }
        }
    }

    /// Looks at an open screen, and at each of its other tabs, and closes it.
    void Inspect(const State& state) {
        Wait(1);
        EXPECT_TRUE(state.View().IsOpen()) << state.Owner().Path();
        const Object& view = state.View().Owner();
        InspectOnEveryDisplay(view);
        if (auto* tabs = view.GetInChildren<KVB::TabView>()) {
            for (int tab = 0, first = tabs->ActiveTabIndex(); tab < tabs->TotalTabsAmount(); ++tab) {
                // The tab that was open at first has been inspected already, and a hidden tab
                // cannot be chosen by a player.
                if (tab == first || !tabs->IsTabActive(tab))
                    continue;
                SCOPED_TRACE(fmt::format("on tab {}", tab));
                tabs->SetActiveTabIndex(tab);
                InspectOnEveryDisplay(view);
            }
        }
        PopupManager::Instance()->CloseRecursive(false);
    }

    void InspectOnEveryDisplay(const Object& view) {
        // The shapes are 4:3, 7:3 and 16:9. The last size stays in force afterwards, so the next
        // popup opens at 1280 x 720.
        for (const Platform::PixelSize size : {Platform::PixelSize{1024, 768}, {1680, 720}, {1280, 720}}) {
            SCOPED_TRACE(fmt::format("at {} x {}", size.width, size.height));
            window.size = size;
            // The steps let the layout take up the new size before anything is measured.
            Step(3);
            for (const UI::Label* label : view.GetAllInChildren<UI::Label>()) {
                EXPECT_FALSE(label->Overflows()) << label->Owner().Path() << ": " << label->Text();
                // It breaks at its slashes rather than shrinking the words around it.
                if (label->Text().find(DeepFile) != std::string::npos) {
                    EXPECT_EQ(label->FittedFontSize(), label->Style().fontSize) << label->Text();
                }
            }
            for (const UI::Control* control : view.GetAllInChildren<UI::Control>())
                EXPECT_TRUE(IsWithinReach(*control)) << control->Owner().Path();
            // A dialog that is too large scales itself down, which would otherwise pass for fitting.
            if (const Object* dialog = view.FindDescendant("Window", Inactive::Skip)) {
                // Up to a tenth of shrinking is accepted: a scale of 0.92 passes and 0.85 fails.
                EXPECT_GE(dialog->LocalScale().x, 0.9f) << dialog->Path();
            }
        }
        // Drawn once per tab, at the last of the three sizes, so that the drawing code runs for
        // every screen too.
        Draw();
    }

    /// What lies in a list that scrolls counts by the list's window.
    static bool IsWithinReach(const UI::Element& element) {
        // An entry far down a list lies off the screen until it is scrolled to, so the list's
        // window is measured in its place.
        const UI::Element* clip = element.Owner().GetInParents<UI::Clip>();
        const Rect area = (clip ? *clip : element).Transform().WorldRect();
        // One unit of slack allows for rounding: an edge at -0.5 still passes, one at -1.5 does
        // not. Two opposite corners are enough, since both areas are upright rectangles.
        const Rect screen = Screen::Bounds().Expanded(1);
        return screen.Contains(area.Min()) && screen.Contains(area.Max());
    }
};

// A missing sprite or key is a logged error, which fails any test.
TEST_F(EveryPopup, FitsEveryDisplayInEveryLanguage) {
    for (const Localization::Culture& culture : Localization::AvailableCultures()) {
        SCOPED_TRACE(culture.Identifier);
        // The language that the game started in needs no reload. For the others the scene is
        // loaded after the switch, so that the screens are built anew with the new texts.
        if (&culture != Localization::CurrentCulture()) {
            KVBSettings::Instance().SwitchLanguage(culture);
            KVB::Loader::LoadScene(std::make_shared<KVB::GameSceneRequest>());
            Support::Playing::AwaitScene(*this, "Game");
        }
        OpenEach();
    }
    // Read after all the languages, so one message about falling back in any of them fails the
    // test.
    for (const auto& line : log.Lines())
        EXPECT_THAT(line.text, testing::Not(testing::HasSubstr("falling back")));
}

} // namespace
