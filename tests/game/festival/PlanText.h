#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace KVBFestivalSystem::Testing {

/// Puts `to` in the place of the plan's text `from`, which a test's plan must have.
inline void Replace(std::string& plan, std::string_view from, std::string_view to) {
    const std::size_t at = plan.find(from);
    if (at == std::string::npos)
        throw std::invalid_argument("the plan has no \"" + std::string(from) + "\"");
    plan.replace(at, from.size(), to);
}

} // namespace KVBFestivalSystem::Testing
