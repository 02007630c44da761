#pragma once

#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/localization/LocalizedText.h"
#include "game/interface/popups/PopupBaseView.h"
#include "game/interface/widgets/TabView.h"
#include "game/progression/tree/Dependency.h"

/// Two tabs of quests: today's, with the time that is left for them, and the ongoing ones.
class QuestPopupView final : public PopupBaseView {
public:
    void Build() override;
    void Open() override;
    void Close() override;

    void ShowDailyQuests();
    void ShowOngoingQuests();
    /// Makes the rows afresh.
    void UpdateView();

private:
    using Dependency = Engine::DependencyTree::Dependency;

    void ShowTab(int tab, float width, std::vector<Handle<Dependency>> quests);
    void OnTabIndexChanged(int oldIndex, int newIndex);
    void OnDailyQuestsUpdated();
    void OnDependencyActiveChanged(Dependency& dependency, bool active);
    Routine ShowTimeLeft();

    Handle<KVB::TabView> _tabs;
    Handle<Engine::UI::LayoutElement> _dialog;
    Handle<Engine::UI::ScrollView> _scroll;
    Handle<Engine::Object> _items;
    Handle<Engine::Object> _timer;
    Handle<LocalizedText> _timerText;

    std::vector<Handle<Dependency>> _quests;
    /// The tab whose quests those are; none while closed.
    std::optional<int> _shownTab;
    Routine _timerRoutine;
    Subscription _treeChanges;
    Subscription _dailyChanges;
};
