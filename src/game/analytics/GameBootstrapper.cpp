/*
 * Sends the first opening and the consent data by plain calls, then starts the Adjust properties
 * as a routine, which may run on over later frames.
 */
#include "game/analytics/GameBootstrapper.h"

#include "game/analytics/consent/OrvaneConsentManager.h"
#include "game/analytics/sdks/AdjustManager.h"
#include "packages/ferrow_analytics/FerrowAnalytics.h"

namespace KVB {

void GameBootstrapper::OnStart() {
    FerrowAnalyticsPackage::FerrowAnalytics::TrySendFirstOpen();
    OrvaneConsentManager::TrySendDataToServer();
    StartRoutine(AdjustManager::SetAdjustUserPropertiesRoutine());
}

} // namespace KVB
