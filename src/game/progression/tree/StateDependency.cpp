/*
 * Judges whether one stored game value meets the target that a quest node's properties set.
 * Starting the node checks the value once and then subscribes to the state's changes, so a change
 * of the watched key runs through CheckValue as well. There JudgeValue reduces the value to a
 * plain number, less the value at the start of the day for a daily condition, and Judge returns
 * whether it holds together with the progress. CheckValue stores the progress, passes the verdict
 * to the base class and announces it. Titles and the progress maximum come from the same "min",
 * "max" and "eq" properties.
 */
#include "game/progression/tree/StateDependency.h"

#include "base/Math.h"
#include "base/text/ParsingUtils.h"
#include "framework/localization/Localization.h"

namespace Engine::DependencyTree {
namespace {

using ParsingUtils::Parse;
using TALMOEngine::Currencies;

struct Verdict {
    bool holds;
    int progress;
};

/// The value of "eq" that means "not set" is the greatest of its kind, unless said otherwise here.
template <class Number>
bool CountsAsSet(Number eq) {
    // NaN means "not set" here. It is unequal even to itself, so a comparison with != would count
    // it as set.
    if constexpr (std::floating_point<Number>)
        return !std::isnan(eq);
    else
        return eq != std::numeric_limits<Number>::max();
}

// For a Decimal this plain overload wins over the template. Either of the two values leaves the
// decision to "min" and "max".
bool CountsAsSet(Decimal eq) {
    return eq != Decimal::Max() && eq != 12345678900000000000000000000.0_m;
}

template <class Number>
bool Matches(Number value, Number eq) {
    // Floats match within a tolerance, while a double has to hit "eq" practically to the bit.
    if constexpr (std::same_as<Number, float>)
        return Math::Approximately(value, eq);
    else if constexpr (std::same_as<Number, double>)
        return std::abs(value - eq) <= 2 * std::numeric_limits<double>::denorm_min();
    else
        return value == eq;
}

template <class Number>
int AsProgress(Number value) {
    if constexpr (std::same_as<Number, Decimal>)
        return value.ToInt32();
    else if constexpr (std::floating_point<Number>)
        return Math::Truncate(value);
    else
        return static_cast<int>(value);
}

/// Integers wrap around instead of overflowing.
template <class Number>
Number Difference(Number value, Number start) {
    // The subtraction runs in unsigned 64-bit arithmetic, where wrapping is defined. For the ints
    // 5 and 8 it gives 2^64 - 3, which the cast narrows to -3.
    if constexpr (std::integral<Number>)
        return static_cast<Number>(static_cast<std::uint64_t>(value) - static_cast<std::uint64_t>(start));
    else
        return value - start;
}

template <class Number>
Verdict Judge(const Dependency& node, Number value) {
    // An empty property yields no target instead of being parsed.
    const auto target = [&](std::string_view property) {
        const std::string text = node.GetProperty(property);
        return text.empty() ? std::nullopt : std::optional(Parse<Number>(text));
    };
    const std::optional<Number> eq = target("eq");
    // A bound that is missing is replaced by the value itself and so holds. With "min" 10 and no
    // "max", 12 passes as 12 >= 10 and 12 <= 12.
    const bool isInRange = value >= target("min").value_or(value) && value <= target("max").value_or(value);
    // Once "eq" is set, it alone decides and the range is ignored.
    return {eq && CountsAsSet(*eq) ? Matches(value, *eq) : isInRange, AsProgress(value)};
}

/// A bag gives its amount of the node's currency; any other value is left as it is.
Save::Value Unbagged(const Dependency& node, const Save::Value& value) {
    const auto bag = value.IfStorable<Currencies>();
    if (!bag)
        return value;
    // CheckValue catches this and logs it, so a node without its "sub-key" warns at each check
    // instead of stopping the game.
    if (node.GetProperty("sub-key").empty())
        throw FormatError(fmt::format("GameState property {} is of type Currencies, but property 'sub-key' is missing.",
                                      node.GetProperty("key")));
    return bag->GetValue(node.GetProperty("sub-key"));
}

template <class... Numbers>
std::optional<Verdict> JudgeNumber(const Dependency& node, const Save::Value& value, const Save::Value& start) {
    std::optional<Verdict> verdict;
    // The start is converted to the type of the value before it is subtracted. A value of 120 with
    // a start of 100 is judged as 20; with a null start all 120 count.
    const auto tryAs = [&]<class Number>(const Number* number) {
        if (number)
            verdict = Judge(node, start.IsNull() ? *number : Difference(*number, start.As<Number>()));
    };
    (tryAs(value.If<Numbers>()), ...);
    return verdict;
}

Verdict JudgeValue(const Dependency& node, const Save::Value& value, const std::optional<Save::Value>& start) {
    // The progress mirrors the value and not the verdict: where "eq" asks for false, a false value
    // holds with progress 0.
    if (value.Is<bool>() && !start)
        return {value.As<bool>() == Save::Value(node.GetProperty("eq")).ToBoolean(), value.As<bool>() ? 1 : 0};
    // An absent start becomes null here, which JudgeNumber takes as nothing to subtract. Both
    // sides are unbagged, so that amounts of the same currency are compared.
    if (const auto verdict = JudgeNumber<std::int32_t, std::int64_t, float, double, Decimal>(
            node, Unbagged(node, value), Unbagged(node, start.value_or(nullptr))))
        return *verdict;
    throw FormatError(
        fmt::format("GameState property {} is of an unsupported type: {}", node.GetProperty("key"), value.KindName()));
}

} // namespace

std::vector<LocalizedString> StateDependency::TitleArguments() const {
    std::vector<LocalizedString> arguments = Dependency::TitleArguments();
    // A property that is empty leaves no gap, so with "eq" alone its target follows directly after
    // the base arguments.
    for (const char* property : {"min", "max", "eq"})
        if (const std::string target = GetProperty(property); !target.empty())
            arguments.push_back(TitleArgument(target));
    return arguments;
}

// The first of "eq", "min" and "max" that is set gives the maximum. With "min" 5 and "max" 10, the
// empty "eq" falls back to its unset value and is passed over, and 5 is returned. A text that
// TryParseInt rejects counts as 0, which also ends the search.
int StateDependency::ProgressMaximumValue() const {
    using Limits = std::numeric_limits<int>;
    for (const auto& [property, unset] :
         {std::pair("eq", Limits::max()), {"min", Limits::min()}, {"max", Limits::max()}}) {
        const std::string text = GetProperty(property);
        if (const int target = text.empty() ? unset : ParsingUtils::TryParseInt(text).value_or(0); target != unset)
            return target;
    }
    return 0;
}

void StateDependency::OnStart() {
    Dependency::OnStart();
    // Comes before the subscription because it fills _watchedKey, against which OnValueChanged
    // compares.
    CheckCurrentValue();
    if (TALMOEngine::PersistentState* state = GetState())
        _listening = state->ValueChangedEvent.Subscribe(Bind(this, &StateDependency::OnValueChanged));
}

void StateDependency::OnDestroy() {
    Dependency::OnDestroy();
    _listening.Cancel();
}

void StateDependency::OnValueChanged(std::string_view key, const Save::Value&, const Save::Value& newValue) {
    if (key == _watchedKey)
        CheckValue(newValue);
}

Save::Value StateDependency::CurrentValue() const {
    return GetState() ? GetState()->GetValue(Key(), Save::Value()) : Save::Value();
}

// Runs at the start and on every reset. Without a state the node counts as not achieved, and no
// progress is announced.
void StateDependency::CheckCurrentValue() {
    _watchedKey = Key();
    if (GetState())
        CheckValue(CurrentValue());
    else
        SetInternallyAchieved(false);
}

// A null value fails the condition but keeps the last progress. If judging throws, both the
// verdict and the progress stay as they were, and the progress event is still raised.
void StateDependency::CheckValue(const Save::Value& value) {
    try {
        const Verdict verdict =
            value.IsNull() ? Verdict{false, _progress} : JudgeValue(*this, value, StartOfDayValue());
        _progress = verdict.progress;
        SetInternallyAchieved(verdict.holds);
    } catch (const std::exception& error) {
        Log::Warning("Unable to check GameStateDependency {}: {}", Identifier(), error.what());
    }
    ProgressValueChangedEvent(*this, _progress);
}

LocalizedString StateDependency::TitleArgument(const std::string& target) const {
    // The type of the current value decides how the target is written, since the target itself is
    // only text.
    const Save::Value value = CurrentValue();
    // The target is shown in units of ValueModifier: 250 with a modifier of 100 becomes 2. This
    // branch rounds down, the 64-bit one towards zero, which differs for negative targets.
    if (value.Is<std::int32_t>())
        return Localization::Integer(
            Math::FloorToInt(static_cast<float>(Parse<std::int32_t>(target)) / ValueModifier()));
    if (value.Is<std::int64_t>())
        return Localization::Integer(
            Math::Truncate<std::int64_t>(static_cast<float>(Parse<std::int64_t>(target)) / ValueModifier()));
    // Also for a counter that has not been written yet, whose title would otherwise lack its number.
    if (const std::optional<Decimal> amount = ParsingUtils::TryParseDecimal(target); amount && StartOfDayValue())
        return Localization::Integer(*amount);
    // Other targets, such as the "true" of a bool condition, appear as they are written.
    return Localization::Literal(target);
}

} // namespace Engine::DependencyTree
