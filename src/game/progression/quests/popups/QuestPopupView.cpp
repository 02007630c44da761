/*
 * Lays out the quest popup and fills it with one row per quest of the chosen tab. Either tab
 * gathers its quests into a list and hands it to ShowTab, which remembers the tab, sizes the
 * dialog and rebuilds the rows. While the popup is open, changes in the dependency tree and
 * updates of the daily quests send the shown tab through the same path again, so a refresh and a
 * switch of tabs are the same operation. Closing undoes what opening set up and empties the list.
 */
#include "game/progression/quests/popups/QuestPopupView.h"

#include "engine/routines/Waits.h"
#include "engine/scene/Template.h"
#include "framework/localization/Localization.h"
#include "game/interface/kit/Kit.h"
#include "game/progression/quests/KVBDailyQuestManager.h"
#include "game/progression/quests/popups/QuestItem.h"
#include "game/progression/tree/DependencyTree.h"
#include "game/shell/lifecycle/FPSLimiter.h"

namespace {

using Engine::DependencyTree::DependencyTree;

constexpr int DailyTab = 0;
constexpr int OngoingTab = 1;
constexpr float DailyQuestsWidth = 650;
constexpr float OngoingQuestsWidth = 870;
constexpr std::string_view RegularQuestsDependencyIdentifier = "quests";
/// Low enough that the cross stands below the money bars, whose buttons would take a second tap on it.
constexpr float Height = 560;

} // namespace

void QuestPopupView::Build() {
    using namespace Kit;
    Dialog(*this, {.width = OngoingQuestsWidth, .height = Height, .tone = Tone::Gold}, Title("quests"),
           Tabs({Tab("daily_quests"), Tab("ongoing_quests")}).As(&_tabs),
           Scroll(Axis::Y, Column().Spacing(8).Named("Quests").As(&_items)).GrowTall().As(&_scroll),
           Row(Line("daily_quests_time_left"), Icon("icons/clock_small", 28), Line().As(&_timerText))
               .Spacing(8)
               .As(&_timer))
        .As(&_dialog, "Dialog")
        .Furnish(Owner());
    _tabs->TabIndexChangedEvent += Bind(this, &QuestPopupView::OnTabIndexChanged);
}

// What is taken here, the frame rate request and the two subscriptions, is given back in Close.
// The rows are not made here: that waits for ShowDailyQuests or ShowOngoingQuests.
void QuestPopupView::Open() {
    PopupBaseView::Open();
    FPSLimiter::Instance()->PushUnlimitedFPSRequest(this);
    _treeChanges = DependencyTree::Instance()->DependencyActiveChangedEvent.Subscribe(
        Bind(this, &QuestPopupView::OnDependencyActiveChanged));
    _dailyChanges =
        KVBDailyQuestManager::Instance()->UpdatedEvent.Subscribe(Bind(this, &QuestPopupView::OnDailyQuestsUpdated));
}

void QuestPopupView::Close() {
    // Unlike Open, this allows for a limiter that no longer exists, and then there is no request
    // to take back.
    if (FPSLimiter* limiter = FPSLimiter::InstanceIfAvailable())
        limiter->PopUnlimitedFPSRequest(this);
    _treeChanges.Cancel();
    _dailyChanges.Cancel();
    _timerRoutine.Stop();
    // Rows that nobody sees need not follow their quests.
    _shownTab.reset();
    _quests.clear();
    // With the list now empty, this removes the old rows and makes none.
    UpdateView();
    PopupBaseView::Close();
}

void QuestPopupView::ShowDailyQuests() {
    // A refresh of the daily tab comes through here too, and must not start a second countdown
    // beside the first.
    if (!_timerRoutine.IsRunning())
        _timerRoutine = StartRoutine(ShowTimeLeft());
    const Handle<KVBDailyQuestManager> daily = KVBDailyQuestManager::Instance();
    std::vector<Handle<Dependency>> quests;
    quests.reserve(daily->ActiveQuestsAmount());
    for (int i = 0; i < daily->ActiveQuestsAmount(); ++i)
        quests.emplace_back(daily->GetActiveQuestAt(i));
    ShowTab(DailyTab, DailyQuestsWidth, std::move(quests));
}

void QuestPopupView::ShowOngoingQuests() {
    _timerRoutine.Stop();
    std::vector<Handle<Dependency>> quests;
    for (Dependency* quest : DependencyTree::Instance()->Item(RegularQuestsDependencyIdentifier).Children())
        if (quest->IsActive())
            quests.emplace_back(quest);
    ShowTab(OngoingTab, OngoingQuestsWidth, std::move(quests));
}

void QuestPopupView::UpdateView() {
    for (Engine::Object& item : _items->Children()) {
        // Switching a row off before destroying it keeps it out of sight beside the new rows, even
        // if the object itself goes later.
        item.SetActive(false);
        item.Destroy();
    }
    for (const Handle<Dependency>& quest : _quests)
        QuestItem::ItemTemplate().Instantiate<QuestItem>(_items.Get()).Initialize(*quest);
}

void QuestPopupView::ShowTab(int tab, float width, std::vector<Handle<Dependency>> quests) {
    // This must be set before the tab index: OnTabIndexChanged then finds the tab already shown
    // and returns, where otherwise it would build the same rows again.
    _shownTab = tab;
    _quests = std::move(quests);
    _tabs->SetActiveTabIndex(tab);
    _timer->SetActive(tab == DailyTab);
    // The minimum and the preferred width change together, so that the dialog can narrow from 870
    // to 650 as well as widen again.
    _dialog->SetMin(Kit::Axis::X, width);
    _dialog->SetPreferred(Kit::Axis::X, width);
    UpdateView();
    // A refresh also passes here, so the scroll position goes back to 1 even when the tab stays
    // the same.
    _scroll->SetNormalizedPosition(1);
}

void QuestPopupView::OnTabIndexChanged(int, int newIndex) {
    if (_shownTab == newIndex)
        return;
    if (newIndex == DailyTab)
        ShowDailyQuests();
    else
        ShowOngoingQuests();
}

void QuestPopupView::OnDailyQuestsUpdated() {
    if (_shownTab == DailyTab)
        ShowDailyQuests();
}

void QuestPopupView::OnDependencyActiveChanged(Dependency& dependency, bool) {
    if (_shownTab == OngoingTab && std::ranges::count(_quests, Handle(dependency)) > 0)
        ShowOngoingQuests();
}

// The loop has no end of its own: it runs until ShowOngoingQuests or Close stops the routine.
Routine QuestPopupView::ShowTimeLeft() {
    while (true) {
        _timerText->SetLocalizedString(
            Localization::FullTimeSpan(TALMOEngine::Daily::Instance().CurrentDay().CalculateTimeRemaining()));
        co_yield RealSeconds(1);
    }
}
