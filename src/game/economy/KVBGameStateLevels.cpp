// The game state's experience, levels and their rewards.

#include "game/economy/KVBGameState.h"

#include "base/Math.h"
#include "engine/Random.h"
#include "game/analytics/Analytics.h"
#include "game/economy/InterestingRatingTriggerEvent.h"
#include "game/economy/stats/KVBGameStats.h"
#include "game/interface/popups/PopupManager.h"
#include "game/progression/rewards/LevelUpPopupRequest.h"

using TALMOEngine::Currencies;
namespace Analytics = KVB::Analytics;

namespace {

/// The generated levels end where their experience would no longer fit its type.
constexpr int UnreachableXP = std::numeric_limits<int>::max();

} // namespace

// The entry for a level is the total experience at which that level ends, so the current level
// runs from GetXpForLevel(Level() - 1) to GetXpForLevel(Level()). Outside the generated range the
// index is clamped: level -1 reads entry 0, and a level past the table reads its last entry.
int KVBGameState::GetXpForLevel(int level) const {
    if (level > GeneratedLevelSystemMaxLevel && UseGeneratedLevelSystem())
        return XPNeededForGeneratedLevel(level);
    return _requiredXP[static_cast<std::size_t>(std::clamp(level, 0, _settings.LevelCount - 1))];
}

int KVBGameState::XPNeededForGeneratedLevel(int level) const {
    // The product is taken in 64 bits because a high level times the increment may not fit an int.
    // The result is then held at UnreachableXP, which the loop in ProcessXPGain relies on to end.
    const std::int64_t xp =
        std::int64_t{level - MaxLevel()} * GeneratedLevelXPIncrements + _requiredXP.at(GeneratedLevelSystemMaxLevel);
    return static_cast<int>(std::min<std::int64_t>(xp, UnreachableXP));
}

float KVBGameState::LevelProgress() const {
    const int start = GetXpForLevel(Level() - 1);
    const int span = GetXpForLevel(Level()) - start;
    // Two levels past the table's end read the same entry and give a span of 0, so this check also
    // prevents a division by zero. Otherwise a level from 100 to 300 with a balance of 150 gives
    // 0.25.
    if (ReachedMaxLevel() || span <= 0)
        return 1;
    return Math::Clamp01((Balance().GetValue(Currencies::XP).ToFloat() - static_cast<float>(start)) /
                         static_cast<float>(span));
}

Decimal KVBGameState::GetXpForLevelsUp(Decimal levels) {
    const int level = Level();
    // Goes upwards because each total is built on the one before it. The totals are refreshed here
    // since they follow the present profit, so this query changes the table.
    for (int each = level - 1; each <= level + levels.Ceiling().ToInt32(); ++each)
        RecalculateRequiredXP(each);
    const auto between = [this](int from, int to) { return Decimal(GetXpForLevel(to) - GetXpForLevel(from)); };
    const Decimal ofThisLevel = std::min(1 - Decimal(LevelProgress()), levels);
    const Decimal rest = levels - ofThisLevel;
    const int last = level + rest.Floor().ToInt32();
    return between(level - 1, level) * ofThisLevel + between(level, last) +
           between(last, last + 1) * (rest - rest.Floor());
}

void KVBGameState::GiveLevelUpReward() {
    const Currencies reward = LevelUpReward();
    if (reward.IsEmpty())
        return;
    if (reward.ContainsPositive(Currencies::Gold))
        Analytics::EarnVirtualCurrency(Currencies::Gold, Analytics::ItemNameLevelUp,
                                       reward.GetValue(Currencies::Gold).ToInt64());
    // The pending reward is cleared before the copy is paid out. A reward that became pending
    // during GiveCurrencies would be lost if the clearing came afterwards.
    SetValue(LevelUpRewardKey, Currencies());
    GiveCurrencies(reward);
}

void KVBGameState::LoadRequiredXP() {
    const Save::ArrayPtr stored = GetValue(RequiredXPValuesKey, std::make_shared<Save::Array>());
    const int storedCount = static_cast<int>(stored->size());
    // Old saves began to count anew at some level.
    std::optional<int> offset;
    for (int level = 0; level < std::min(storedCount, _settings.LevelCount); ++level) {
        RequiredXP(level) = (*stored)[static_cast<std::size_t>(level)].Try<int>().value_or(0);
        // Totals may not fall from one level to the next, so a drop marks where the count
        // restarted. Stored totals 0, 100, 250, 50, 120 become 0, 100, 250, 300, 370: the first
        // drop fixes the offset at 250, and value_or keeps it for the later ones.
        if (level > 0 && RequiredXP(level) < RequiredXP(level - 1)) {
            offset = offset.value_or(RequiredXP(level - 1));
            RequiredXP(level) += *offset;
        }
    }
    if (storedCount == _settings.LevelCount)
        return;

    const auto resized = std::make_shared<Save::Array>(*stored);
    resized->resize(_requiredXP.size(), 0);
    // The resized array must be in place before the loop, because RecalculateRequiredXP looks it
    // up by key and skips levels beyond its end.
    SetValue(RequiredXPValuesKey, resized);
    for (int level = storedCount; level <= Level(); ++level)
        RecalculateRequiredXP(level);
}

// Lifts the earned experience to the start of the current level and never lowers it. If the level
// starts at 1000 and 700 is earned, 300 is added.
void KVBGameState::RaiseXPToLevel() {
    if (Level() > _settings.LevelCount)
        return;
    const Decimal missing = GetXpForLevel(Level() - 1) - EarnedBalance().GetValue(Currencies::XP);
    if (missing > 0)
        SetValue(EarnedBalanceKey, EarnedBalance() + Currencies(Currencies::XP, missing));
}

void KVBGameState::RecalculateRequiredXP(int level) {
    if (level < 0 || level > MaxLevel())
        return;
    const Decimal xpPerHour = KVBGameStats::Instance()->GlobalProfitPerHour().GetValue(Currencies::XP);
    // Builds on the entry below, so that one must be right first; callers that refresh several
    // levels go upwards. Level 0 costs nothing and has no entry below it to read.
    RequiredXP(level) = level == 0 ? 0 : RequiredXP(level - 1) + _settings.Curve.Increment(level, xpPerHour);
    if (const auto stored = GetValue<Save::ArrayPtr>(RequiredXPValuesKey, nullptr);
        stored && std::ssize(*stored) > level)
        (*stored)[static_cast<std::size_t>(level)] = RequiredXP(level);
}

// Here xp is compared with totals, so it must be the whole experience and not just the latest
// gain. One call can climb several levels.
void KVBGameState::ProcessXPGain(Decimal xp) {
    if (Level() < MaxLevel()) {
        while (!ReachedMaxLevel() && Level() < _settings.LevelCount && xp >= GetXpForLevel(Level()))
            LevelUpManual();
    } else if (UseGeneratedLevelSystem()) {
        // The needed experience stops growing at UnreachableXP. Holding xp one below that makes
        // the comparison fail in the end; a larger xp would otherwise level up without end.
        while (std::min<Decimal>(xp, UnreachableXP - 1) >= XPNeededForGeneratedLevel(Level()))
            LevelUpGenerated();
    }
}

void KVBGameState::LevelUpManual() {
    IncreaseLevel();
    // Fixes the end of the level just reached at the present profit, before ProcessXPGain compares
    // against it. The reward also uses the raised level: reaching level 2 gives 30000 + 2 * 10000
    // = 50000 cash.
    RecalculateRequiredXP(Level());
    AnnounceLevel({Currencies::Cash, 30000.0_m + Level() * 10000.0_m});
}

void KVBGameState::LevelUpGenerated() {
    IncreaseLevel();
    const int digit = Level() % 10;
    // Level 40 gives 20 gold and level 45 gives 10; other last digits draw a random amount. It is
    // drawn once here, so the pending reward and the popup agree.
    AnnounceLevel({Currencies::Gold, digit == 0 ? 20 : digit == 5 ? 10 : Engine::Random::Range(2, 6)});
}

void KVBGameState::IncreaseLevel() {
    SetLevel(Level() + 1);
    KVBGameStats::Instance()->ReportEarlySession(Analytics::ConversionEventSession1Level,
                                                 Analytics::ConversionEventSession2Level, Level() - 1, Level());
}

void KVBGameState::AnnounceLevel(const Currencies& reward) {
    // Adds to what is pending, so that several levels gained before GiveLevelUpReward runs are
    // paid together. The popup below gets this level's reward alone.
    SetValue(LevelUpRewardKey, LevelUpReward() + reward);
    const Decimal cashPerHour = KVBGameStats::Instance()->GlobalProfitPerHour().GetValue(Currencies::Cash);
    Analytics::LevelUp(Level());
    Analytics::LevelStats(Level(), std::min<Decimal>(cashPerHour, std::numeric_limits<int>::max()).ToInt32(),
                          GlobalPopulation(), GlobalHappiness(), GlobalJobs(), TotalMinutesPlayed());
    TALMOEngine::InterestingRatingTriggerEvent::Send(KVBInterestingRatingTriggerEventType::LevelUp);
    if (PopupManager* popups = PopupManager::InstanceIfAvailable())
        popups->RequestPopup(LevelUpPopupRequest(Level(), reward));
    // Comes last, so that whatever it calls finds the new level and its pending reward already
    // stored.
    LevelledUp(Level());
}
