#pragma once

#include "framework/events/EventDispatcher.h"

namespace TALMO::Core {

/// The message bus that services find in the `ServiceLocator`.
class Messenger final : public EventDispatcher {};

} // namespace TALMO::Core
