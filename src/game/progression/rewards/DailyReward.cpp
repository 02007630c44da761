/*
 * Reads the streaks of daily rewards from the content file and pays out single rewards. Bad
 * entries are reported on the very value that is wrong, so that later code can count on known
 * currencies, amounts above zero and streaks with at least one day.
 */
#include "game/progression/rewards/DailyReward.h"

#include "game/content/GameContent.h"
#include "game/economy/KVBGameState.h"

using TALMOEngine::Currencies;

namespace {

DailyReward ReadDay(const Content::TomlValue& day) {
    day.AllowOnly({"currency", "value"});
    const DailyReward reward{day["currency"].String(), Decimal(day["value"].Double())};
    // LevelUp is no real currency, but is accepted here because CollectReward turns it into
    // experience.
    if (!std::ranges::count(std::array{Currencies::Cash, Currencies::Gold, Currencies::XP, DailyReward::LevelUp},
                            reward.Currency))
        day["currency"].Fail("there is no such currency");
    if (reward.Value <= 0)
        day["value"].Fail("a reward must be above zero");
    return reward;
}

} // namespace

std::vector<std::vector<DailyReward>> DailyReward::LoadStreaks() {
    const auto file = Content::TomlValue::Load(Content::ReadBaked, "daily_rewards.toml");
    std::vector<std::vector<DailyReward>> streaks;
    for (const Content::TomlValue& streak : file["streak"].Items()) {
        // The new, empty streak is appended first and then filled in place, one reward for each
        // day in the file's order.
        std::ranges::transform(streak["days"].Items(), std::back_inserter(streaks.emplace_back()), ReadDay);
        if (streaks.back().empty())
            streak.Fail("a streak needs a day");
    }
    // DailyRewardsManager picks a streak by the remainder of a division by their number, which
    // needs at least one.
    if (streaks.empty())
        file.Fail("there must be a streak");
    return streaks;
}

int DailyReward::LoadMinimumLevel() {
    return Content::TomlValue::Load(Content::ReadBaked, "daily_rewards.toml")["minimumLevel"].Int(1, 99);
}

void DailyReward::CollectReward() const {
    const Handle<KVBGameState> state = KVBGameState::Instance();
    // For LevelUp the value counts levels: a value of 2 earns the experience that GetXpForLevelsUp
    // gives for 2, not 2 points.
    state->EarnCurrencies(Currency == LevelUp ? Currencies{{Currencies::XP, state->GetXpForLevelsUp(Value)}}
                                              : Currencies{{Currency, Value}});
}
