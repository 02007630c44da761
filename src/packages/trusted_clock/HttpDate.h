#pragma once

#include "base/time/DateTime.h"

namespace ACDT {

/// Reads the date of an HTTP header, such as "Tue, 15 Nov 1994 08:12:31 GMT", as UTC.
std::optional<DateTime> TryParseHttpDate(std::string_view text);

} // namespace ACDT
