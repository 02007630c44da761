#include "game/interface/currency/CurrencyAnimationSource.h"

#include "game/interface/currency/CurrencyAnimator.h"

namespace KVB {

Vector3 CurrencyAnimationSource::Position() const {
    return Owner().Position();
}

void CurrencyAnimationSource::OnStart() {
    // A scene without a HUD has nowhere for icons to fly to.
    if (CurrencyAnimator* animator = CurrencyAnimator::InstanceIfAvailable())
        animator->RegisterCurrencySource(*this);
}

void CurrencyAnimationSource::OnDestroy() {
    Deinit();
    if (CurrencyAnimator* animator = CurrencyAnimator::InstanceIfAvailable())
        animator->UnregisterCurrencySource(*this);
}

} // namespace KVB
