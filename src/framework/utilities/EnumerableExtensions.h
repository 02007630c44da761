#pragma once

#include "packages/query/Queries.h"
#include "packages/query/RandomSelection.h"

/// The framework's functions over sequences, most of which are the query library's.
namespace TALMO::Core::Utilities::EnumerableExtensions {

using OrvaneLinq::PickRandom;
using OrvaneLinq::Select;
using OrvaneLinq::ToList;

} // namespace TALMO::Core::Utilities::EnumerableExtensions

namespace ListApplyAndFunction {

template <class Result, class... Args>
using Function = std::function<Result(Args...)>;

auto Apply(const std::ranges::range auto& sequence, auto function, bool discardNulls = false) {
    return discardNulls ? OrvaneLinq::SelectIfNotNull(sequence, function) : OrvaneLinq::Select(sequence, function);
}

} // namespace ListApplyAndFunction
