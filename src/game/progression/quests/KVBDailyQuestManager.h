#pragma once

#include "framework/services/SingletonComponent.h"
#include "framework/time/Daily.h"
#include "game/progression/tree/Dependency.h"

/// Picks a few quests from the tree for each day, with a target and a reward drawn for each. It starts after the tree.
class KVBDailyQuestManager final : public TALMO::Core::SingletonComponent<KVBDailyQuestManager> {
public:
    using Dependency = Engine::DependencyTree::Dependency;

    explicit KVBDailyQuestManager(int dailyQuestCount = 3) : _dailyQuestCount(dailyQuestCount) {}

    /// Today's quests have been restored, or picked anew.
    Event<> UpdatedEvent;
    Event<> AllDailyQuestAchievedEvent;

    int ActiveQuestsAmount() const { return static_cast<int>(_activeQuests.size()); }
    /// Null outside the range.
    Dependency* GetActiveQuestAt(int index) const;
    bool IsActiveDailyQuest(const Dependency& quest) const;

    /// Picks anew, whatever the day.
    void ForceReset() { PickIfDue(true); }

private:
    void OnStart() override;
    Routine PickAfterSnapshots();

    /// Tells how many the save lists.
    std::size_t RestoreQuests();
    void PickIfDue(bool isForced);
    void CountDay(const TALMOEngine::Daily::Day& previous, const TALMOEngine::Daily::Day& today);
    void PickQuests();
    void StoreQuests() const;
    /// The fixed pool of this day of play if there is one, and otherwise the general pool.
    Dependency& GetCurrentDayDependency() const;

    void ClearActiveQuests();
    void AddActiveQuest(Dependency& quest);
    void OnQuestAchieved(Dependency& quest, bool achieved);

    int _dailyQuestCount;
    int _daysPassed = 0;
    std::vector<Handle<Dependency>> _activeQuests;
};
