/*
 * Works out the experience between one level and the next: a base from a table and, after level
 * 12, an addition that grows with income and level.
 */
#include "game/economy/ExperienceCurve.h"

#include <algorithm>

namespace {

constexpr int FirstLevelXp = 200;
constexpr int LastFixedLevel = 12;
/// Keeps a hundred levels within 32 bits, whatever the city earns.
constexpr int MaxIncrement = 20'000'000;

int BaseXpPerLevel(int level) {
    // clang-format off
    static constexpr std::array Early{
        132,   212,   292,   372,   452,   532,   612,   692,   772,   935,
        965,   1335,  1705,  2075,  2445,  2815,  3185,  3555,  3925,  4661,
        4990,  5377,  5764,  6151,  6538,  6925,  7312,  7699,  8086,  8858,
        10108, 10604, 11100, 11596, 12092, 12588, 13084, 13580, 14076, 15063,
        17595, 17760, 17925, 18090, 18255, 18420, 18585, 18750, 18915, 19241};
    // clang-format on
    static constexpr std::array LateByTens{23644, 28165, 31986, 39723};
    const auto index = static_cast<std::size_t>(level);
    // Levels 50 to 59 take the first late value, 60 to 69 the second, and 80 and above the last.
    return index < Early.size() ? Early[index]
                                : LateByTens[std::min((index - Early.size()) / 10, LateByTens.size() - 1)];
}

} // namespace

int ExperienceCurve::Increment(int level, Decimal xpPerHour) const {
    if (level <= LastFixedLevel)
        return level == 1 ? FirstLevelXp : BaseXpPerLevel(level);
    // Level 20 gives 3.6 minutes; at 6000 experience an hour, 100 * 20 * 3.6 adds 7200 to the base
    // of 4990.
    const Decimal minutes(FactorMinutesPerLevel + FactorMinutesPerLevelPerLevel * static_cast<float>(level));
    // The cap comes before ToInt32, so that a huge income still fits an int.
    return std::min<Decimal>(BaseXpPerLevel(level) + xpPerHour / 60.0_m * level * minutes, MaxIncrement).ToInt32();
}
