/*
 * Shows the advisor's advice when its balloon is collected, and remembers the type shown, so that
 * the factory offers another balloon once the advisor's type differs from it.
 */
#include "game/city/balloons/CityAdvisorBalloon.h"

#include "game/progression/advisor/KVBCityAdvisor.h"

void CityAdvisorBalloon::Collect() {
    KVBCityAdvisor::Instance()->Show();
    _shownAdvice = KVBCityAdvisor::Instance()->AdviceType();
    // Comes after the type is stored, so that whatever the base sets off can already read
    // ShownAdvice.
    Balloon::Collect();
}

bool CityAdvisorBalloonFactory::CanProduce() {
    KVBCityAdvisor* advisor = KVBCityAdvisor::InstanceIfAvailable();
    if (!BalloonFactory::CanProduce() || !advisor)
        return false;
    advisor->UpdateAdvise();
    return advisor->AdviceType() != _lastAdvice;
}

KVB::StorageDictionary CityAdvisorBalloonFactory::Serialize() {
    KVB::StorageDictionary storage = BalloonFactory::Serialize();
    storage.Set(LastAdviceTypeKey, static_cast<int>(_lastAdvice));
    return storage;
}

void CityAdvisorBalloonFactory::OnBalloonCollected(Balloon& balloon) {
    // The cast to a reference throws std::bad_cast for a balloon of another class.
    _lastAdvice = dynamic_cast<CityAdvisorBalloon&>(balloon).ShownAdvice();
    BalloonFactory::OnBalloonCollected(balloon);
}
