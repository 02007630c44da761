/*
 * Runs the consent questions one after another, and opens the ad consent flow only when
 * AppleATTManager reports consent; otherwise it just has the ad consent information updated.
 */
#include "game/analytics/consent/ConsentManager.h"

#include "game/analytics/consent/AdConsentManager.h"
#include "game/analytics/consent/AppleATTManager.h"
#include "game/analytics/consent/OrvaneConsentManager.h"

namespace KVB {

Routine ConsentManager::RequestConsentRoutine() {
    co_yield OrvaneConsentManager::RequestConsentRoutine();
    co_yield AppleATTManager::RequestATTIfRequiredRoutine();
    if (AppleATTManager::HasConsent())
        co_yield AdConsentManager::RequestConsentRoutine();
    else
        AdConsentManager::UpdateConsentInformation();
}

} // namespace KVB
