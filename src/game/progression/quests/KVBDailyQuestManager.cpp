/*
 * Keeps a small set of active quests, drawn from a pool in the dependency tree and remembered in
 * the game save. On start it restores the saved set, announces it, and picks a new one if the
 * saved day is not today; later changes of day pick again after a short wait. A pick counts the
 * day first, then draws, resets and activates quests, stores them, and raises `UpdatedEvent`. The
 * active list, the quests' subscriptions and their active flags in the tree have to stay in step.
 */
#include "game/progression/quests/KVBDailyQuestManager.h"

#include "base/text/ParsingUtils.h"
#include "base/text/Text.h"
#include "engine/Random.h"
#include "engine/routines/Waits.h"
#include "framework/storage/Storage.h"
#include "framework/utilities/ExtensionMethods.h"
#include "game/analytics/Analytics.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/progression/tree/DependencyTree.h"
#include "packages/query/RandomSelection.h"

namespace {

using Engine::DependencyTree::Dependency;
using Engine::DependencyTree::DependencyTree;
using Engine::DependencyTree::Properties;
using TALMOEngine::Daily;
using WEXA::ExtensionMethods::GetValue;

constexpr std::string_view PreviousDayKey = "QJXDailyQuestManager.PreviousDay";
constexpr std::string_view ActiveQuestsKey = "QJXDailyQuestManager.ActiveQuests";
constexpr std::string_view DaysPassedKey = "QJXDailyQuestManager.DaysPassed";

Save::Dictionary& SaveRoot() {
    return TALMO::Storage::Storage::Get(TALMO::Storage::StorageLifecycle::Game)->Root();
}

// A quest whose weight is missing or unreadable weighs 1.
float WeightOf(const Dependency* quest) {
    return ParsingUtils::TryParseFloat(quest->GetProperty("weight")).value_or(1);
}

/// One of the target's possible values, with the reward that goes with it.
Properties DrawOverrides(const Dependency& target) {
    const std::string possibleValues = target.GetProperty("possible-values");
    const std::string possibleRewards = target.GetProperty("possible-rewards");
    if (possibleValues.empty())
        return {};
    const std::vector<std::string_view> values = Text::Split(possibleValues, '|');
    const std::vector<std::string_view> rewards = Text::Split(possibleRewards, '|');
    // One index serves both lists: for values "5|10|20" and rewards "C10|C25|C60", index 1 gives a
    // minimum of 10 and the reward C25.
    const auto index = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(values.size())));

    Properties overrides{{"min", std::string(values[index])}};
    if (possibleRewards.empty())
        return overrides;
    // Lists of different lengths cannot be paired, so only the reward is dropped; the drawn value
    // still applies.
    if (rewards.size() == values.size())
        overrides.Set("reward", std::string(rewards[index]));
    else
        Log::Error("Possible Reward and Value lists of '{0}' have different sizes ({1} vs {2})!", target.Identifier(),
                   values.size(), rewards.size());
    return overrides;
}

} // namespace

Dependency* KVBDailyQuestManager::GetActiveQuestAt(int index) const {
    return index >= 0 && index < ActiveQuestsAmount() ? _activeQuests[static_cast<std::size_t>(index)].Get() : nullptr;
}

bool KVBDailyQuestManager::IsActiveDailyQuest(const Dependency& quest) const {
    // Compares addresses, so only the tree's own node counts, not a copy of it.
    return std::ranges::any_of(_activeQuests, [&](const Handle<Dependency>& active) { return active == &quest; });
}

void KVBDailyQuestManager::OnStart() {
    // A save from before the days were counted is past the fixed pools.
    _daysPassed = GetValue(SaveRoot(), DaysPassedKey, SaveRoot().Contains(ActiveQuestsKey) ? -1 : 0);
    const std::size_t storedCount = RestoreQuests();
    // Listeners get the restored quests at once; if a pick follows, the event is raised a second
    // time.
    UpdatedEvent();
    // A save that lists more quests than are wanted now, say 5 for 3, forces a new pick even on
    // the same day.
    PickIfDue(std::cmp_less(_dailyQuestCount, storedCount));
    Daily::Instance().CurrentDayChanged += Bind(this, [this] { StartRoutine(PickAfterSnapshots()); });
}

Routine KVBDailyQuestManager::PickAfterSnapshots() {
    // The states take their start-of-day values on the same event, and the new quests must count from those.
    co_yield Seconds(0.5);
    PickIfDue(false);
}

std::size_t KVBDailyQuestManager::RestoreQuests() {
    const Save::ListPtr stored = GetValue(SaveRoot(), ActiveQuestsKey, Save::NewList());
    const std::vector<Dependency*> pool = GetCurrentDayDependency().Children();
    // In the order in which they were picked, which is the order in which the HUD showed them before.
    for (const Save::Value& identifier : *stored) {
        const auto quest = std::ranges::find_if(pool, [&](const Dependency* each) {
            return identifier.Is<std::string>() && each->Identifier() == identifier.As<std::string>();
        });
        // Identifiers that the current pool lacks are passed over, and one listed twice is added
        // once, which also avoids a double subscription.
        if (quest != pool.end() && !IsActiveDailyQuest(**quest))
            AddActiveQuest(**quest);
    }
    // `OnQuestAchieved` finds the day's quests by their active flag, so the flags must match the
    // restored list.
    for (Dependency* quest : pool)
        quest->SetActive(IsActiveDailyQuest(*quest));
    return stored->size();
}

void KVBDailyQuestManager::PickIfDue(bool isForced) {
    const Save::Value* stored = SaveRoot().Find(PreviousDayKey);
    const std::shared_ptr<Daily::Day> previous = stored ? stored->IfStorable<Daily::Day>() : nullptr;
    const Daily::Day today = Daily::Instance().CurrentDay();
    // A save without a readable day always leads to a pick, but no day is counted for it. A forced
    // pick on the same day does not count one either.
    if (previous && *previous == today && !isForced)
        return;
    // Must come before `PickQuests`, because `_daysPassed` decides which pool is drawn from.
    if (previous && *previous != today)
        CountDay(*previous, today);
    PickQuests();
    StoreQuests();
    UpdatedEvent();
}

void KVBDailyQuestManager::CountDay(const Daily::Day& previous, const Daily::Day& today) {
    // Counts days on which the game was played, so a gap of five days still adds one.
    ++_daysPassed;
    // From the 3rd to the 4th the streak grows by one; from the 3rd to the 6th it is reset.
    if ((today.UtcDate() - previous.UtcDate()).TotalDays() > 1)
        KVBGameStats::Instance()->ResetDaysPlayedStreak();
    else
        KVBGameStats::Instance()->AddDaysPlayedStreak(1);
}

void KVBDailyQuestManager::PickQuests() {
    std::vector<Dependency*> candidates = GetCurrentDayDependency().Children();
    ClearActiveQuests();
    // Each draw takes the quest out of `candidates`, so none is drawn twice and what remains is
    // what must be deactivated. A pool smaller than the count is simply used up.
    while (ActiveQuestsAmount() < _dailyQuestCount && !candidates.empty())
        AddActiveQuest(*OrvaneLinq::PopWeightedRandom(candidates, WeightOf));

    DependencyTree::Instance()->Mutate([&] {
        for (Dependency* quest : candidates)
            quest->SetActive(false);
        for (const Handle<Dependency>& quest : _activeQuests) {
            // Only the first child receives a drawn target, and `at` throws for a quest without
            // children.
            Dependency& target = *quest->Children().at(0);
            const Properties overrides = DrawOverrides(target);
            target.Reset(&overrides);
            quest->Reset();
            quest->SetActive(true);
        }
    });
}

void KVBDailyQuestManager::StoreQuests() const {
    const Save::ListPtr identifiers = Save::NewList();
    for (const Handle<Dependency>& quest : _activeQuests) {
        identifiers->emplace_back(quest->Identifier());
        // Reported here and not on restoring, so a restart on the same day does not report the
        // quests as accepted again.
        KVB::Analytics::QuestAccepted(quest->Identifier());
    }
    SaveRoot().Set(ActiveQuestsKey, identifiers);
    // This is the day that `PickIfDue` compares with; without it, each start would pick anew.
    SaveRoot().Set(PreviousDayKey, std::make_shared<Daily::Day>(Daily::Instance().CurrentDay()));
    SaveRoot().Set(DaysPassedKey, _daysPassed);
}

Dependency& KVBDailyQuestManager::GetCurrentDayDependency() const {
    const Handle<DependencyTree> tree = DependencyTree::Instance();
    // The names count from one: with no days passed, the pool is "daily_quests_day_1".
    Dependency* fixed = tree->TryGetDependency(fmt::format("daily_quests_day_{0}", _daysPassed + 1));
    return fixed ? *fixed : tree->Item("daily_quests");
}

void KVBDailyQuestManager::ClearActiveQuests() {
    // Every handler added by `AddActiveQuest` must be removed here, or a dropped quest would go on
    // reporting to this manager.
    for (const Handle<Dependency>& quest : std::exchange(_activeQuests, {}))
        quest->AchievedChangedEvent -= Bind(this, &KVBDailyQuestManager::OnQuestAchieved);
}

void KVBDailyQuestManager::AddActiveQuest(Dependency& quest) {
    quest.AchievedChangedEvent += Bind(this, &KVBDailyQuestManager::OnQuestAchieved);
    _activeQuests.emplace_back(quest);
}

void KVBDailyQuestManager::OnQuestAchieved(Dependency& quest, bool achieved) {
    if (!achieved)
        return;
    KVB::Analytics::QuestCompleted(quest.Identifier());
    // Unsubscribes after the first achievement, so that a quest is reported as completed once per
    // pick or restore.
    quest.AchievedChangedEvent -= Bind(this, &KVBDailyQuestManager::OnQuestAchieved);

    std::vector<Dependency*> active = GetCurrentDayDependency().Children();
    std::erase_if(active, std::not_fn(&Dependency::IsActive));
    // `all_of` is true for an empty list, so the empty case needs its own test.
    if (active.empty() || !std::ranges::all_of(active, &Dependency::IsAchieved))
        return;
    KVBGameStats::Instance()->IncrementAllDailyQuestsAchieved();
    AllDailyQuestAchievedEvent();
}
