/*
 * Keeps a set of requesters and calls the native spinner only when that set stops being empty or
 * becomes empty again.
 */
#include "game/interface/widgets/SpinnerManager.h"

#include "packages/native_bindings/NativeBindings.h"

namespace NativeBindings = OrvaneNativeBindings::NativeBindings;

void SpinnerManager::PushSpinnerRequest(Requester requester) {
    if (_spinRequesters.empty())
        NativeBindings::Instance().ShowSpinner();
    _spinRequesters.insert(requester);
}

void SpinnerManager::PopSpinnerRequest(Requester requester) {
    // The erase count keeps a pop without a matching push from hiding anything.
    if (_spinRequesters.erase(requester) > 0 && _spinRequesters.empty())
        NativeBindings::Instance().HideSpinner();
}
