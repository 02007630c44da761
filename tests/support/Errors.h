#pragma once

#include "base/Errors.h"

namespace Support {

/// What the error that `call` throws says, with its causes; "no error" when it returns.
template <class Kind = Error, class Call>
std::string ErrorOf(Call call) {
    try {
        call();
    } catch (const Kind& error) {
        return Describe(error);
    }
    return "no error";
}

} // namespace Support
