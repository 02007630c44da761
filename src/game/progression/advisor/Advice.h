#pragma once

#include <string>

namespace KVBEnums {
enum class AdviceType { BuildDecorations, BuyLand, CreateJobs, BuildHouses, AttractPeople, ContinueBuilding };
}

/// What a city needs most, and by how much.
struct Advice {
    /// Over all islands, but for the land that can still be bought.
    struct City {
        int housing = 0;
        int happiness = 0;
        int jobs = 0;
        int usedElements = 0;
        int unlockedElements = 0;
        bool hasExpansionsLeft = false;
    };
    /// Of the island that is shown.
    struct Island {
        int population = 0;
        int jobs = 0;
        int housing = 0;
    };

    static Advice For(const City& city);

    std::string TextKey(const Island& island) const;

    bool operator==(const Advice&) const = default;

    KVBEnums::AdviceType type = KVBEnums::AdviceType::ContinueBuilding;
    int deficiency = 0;
};
