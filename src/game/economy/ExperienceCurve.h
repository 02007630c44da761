#pragma once

#include "base/Decimal.h"

/// How much experience the levels take. The first twelve are fixed; later ones grow with the city's income.
struct ExperienceCurve {
    /// From reaching `level` to leaving it, for a city that makes `xpPerHour` as it gets there.
    int Increment(int level, Decimal xpPerHour) const;

    float FactorMinutesPerLevel = 0.1f;
    float FactorMinutesPerLevelPerLevel = 0.175f;
};
