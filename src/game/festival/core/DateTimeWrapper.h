#pragma once

#include "base/time/DateTime.h"

/// The clock of every festival: its dates are compared with UTC, and its daily limits go by the local calendar.
namespace KVBFestivalSystem::DateTimeWrapper {

DateTime UtcNow();
DateTime Now();

} // namespace KVBFestivalSystem::DateTimeWrapper
