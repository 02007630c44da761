#pragma once

#include "base/Handle.h"

/// Sent through `GameEvents` to close every open overlay.
struct TovikShouldCloseEvent {
    /// Who asks, if anybody; only for comparing.
    const Tracked* Sender = nullptr;
};
