#pragma once

#include "base/Decimal.h"
#include "base/time/DateTime.h"
#include "framework/services/SingletonComponent.h"
#include "platform/AppVersion.h"

namespace KVBEnums {
enum class PlatformType { Playstore, IOS, WSA };
}

/// What is fixed for a release: its version and identity, and the factors that prices are derived with.
class KVBGameConstants final : public TALMO::Core::SingletonComponent<KVBGameConstants> {
public:
    static constexpr std::string_view Version = Platform::AppVersion;
    static constexpr int BuildNumber = 113127;
    static constexpr std::string_view GameShortcode = "wexa";
    static constexpr KVBEnums::PlatformType CurrentPlatformType = KVBEnums::PlatformType::Playstore;
    static inline const DateTime UnixOriginTimestamp = DateTime::UnixEpoch();

    // The factors keep the names that the balance sheets give them.
    // NOLINTBEGIN(readability-identifier-naming)
    // The prices of land.
    static inline const Decimal baseRoiExpansion = 0.75_m;
    static inline const Decimal extraRoiExpansion = 0.22_m;
    static constexpr Decimal minProfitPerHourForCashCost = 100000;
    static constexpr Decimal baseGoldCost = 25;
    static constexpr Decimal extraGoldCost = 5;

    // The price of a speed-up in cash.
    static constexpr Decimal minimumSpeedupCostCash = 750;
    static constexpr Decimal speedupCashCostFactor = 10;
    static constexpr Decimal factorForSpeedupCostCash = 1;
    // NOLINTEND(readability-identifier-naming)

    /// As "2.9.2 (Build 113127)".
    static std::string VersionString();
    /// The game's page in its store; empty when there is none.
    static const std::string& UpdateUrl();
    static const std::string& AppIdentifier();
    /// A "mailto:" address with a request to delete the player's account, in the player's language.
    static std::string GetSupportEmailString(std::string_view userName, std::string_view friendCode,
                                             std::string_view uuid);
};
