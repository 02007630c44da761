/*
 * Builds the plan of the festivals from the balance table and decides which of them may run.
 * Construction goes down from the root to festivals, phases and transitions, and rejects no
 * festival on the way. The root then calls FindProblems on each festival, which visits the first
 * phase and those that can follow it, and these ask their transitions and activities. All of them
 * append to one list passed by reference, and a festival is kept only if that list stays empty.
 * Two helpers at the end serve texts that state a time in a chosen unit.
 */
#include "game/festival/properties/FestivalProperties.h"

#include "framework/localization/Localization.h"

namespace KVBFestivalSystem {
namespace {

using TextList = std::vector<std::string>;
namespace Localization = KVB::Translation::Localization;

// The limit is inclusive and counts bytes, as std::string::size does: 40 passes, 41 does not, and
// a letter stored in two bytes counts twice.
constexpr std::size_t MaxEventNameLength = 40;

} // namespace

// Works on its own copy and returns either the name unchanged or an empty string, so a constructor
// can store the result directly.
std::string FestivalObjectProperties::CheckedEventName(std::string name) {
    if (name.size() > MaxEventNameLength) {
        // The message quotes the name and its length, so it has to be logged before the name is
        // cleared.
        Log::Error("Event name '{}' is too long (expected {}, found {}). - Clearing name to avoid conflicts.", name,
                   MaxEventNameLength, name.size());
        name.clear();
    }
    return name;
}

// Puts the object's own base key in front, so the text points to the place in the file. The key
// only goes into that text, which is why callers may also pass a phrase that names two keys.
void FestivalObjectProperties::RequireValue(bool present, std::string_view key,
                                            std::vector<std::string>& problems) const {
    if (!present)
        problems.push_back(KVB::PropertiesDictionary::CombineKeys(BaseKey(), key) + " is missing");
}

FestivalMessageProperties::FestivalMessageProperties(const KVB::PropertiesDictionary& table, std::string baseKey,
                                                     Properties& /*registry*/)
    : FestivalObjectProperties(table, std::move(baseKey)),
      _stringReference(GetProperty<std::string>("stringReference")),
      _parameters(GetProperty<TextList>("parameters", {}, true)) {}

// The parameters are translation keys themselves, so each is wrapped as a key and not passed as
// plain text. Their order in the file is the order of the arguments: for parameters a and b, the
// translation of a comes first. Without parameters the argument list is empty.
KVB::Translation::LocalizedString FestivalMessageProperties::FormattedMessage() const {
    std::vector<KVB::Translation::LocalizedString> arguments;
    arguments.reserve(_parameters.size());
    for (const std::string& parameter : _parameters)
        arguments.push_back(Localization::Key(parameter));
    return Localization::Format(Localization::Key(_stringReference), std::move(arguments));
}

FestivalNotificationProperties::FestivalNotificationProperties(const KVB::PropertiesDictionary& table,
                                                               std::string baseKey, Properties& /*registry*/)
    : FestivalObjectProperties(table, std::move(baseKey)), _elapsedSeconds(GetProperty<double>("elapsedSeconds")),
      _stringReference(GetProperty<std::string>("stringReference")),
      _stringReferenceArgs(GetProperty<TextList>("stringReferenceArgs", {}, true)) {}

// The base reads the keys that all notifications share, and only the unit is added here. It should
// name a real unit, since both helpers at the end of the file throw for None.
FestivalMinTimeReqNotificationProperties::FestivalMinTimeReqNotificationProperties(
    const KVB::PropertiesDictionary& table, std::string baseKey, Properties& registry)
    : FestivalNotificationProperties(table, std::move(baseKey), registry),
      _timeUnit(GetEnum<TimeUnitType>("timeUnit")) {}

// A missing next phase is valid and leaves a null pointer, which marks the festival's end. A
// missing event name becomes an empty string, the same value that a name over the limit leaves.
FestivalPhaseTransitionProperties::FestivalPhaseTransitionProperties(const KVB::PropertiesDictionary& table,
                                                                     std::string baseKey, Properties& registry)
    : FestivalObjectProperties(table, std::move(baseKey)),
      _nextPhase(GetProperties<FestivalPhaseProperties>("nextPhase", registry, true)),
      _requirements(GetPropertiesList<FestivalPhaseTransitionRequirementProperties>("requirements", registry)),
      _analyticsEventName(CheckedEventName(GetProperty<std::string>("analyticsEventName", {}, true))) {}

// Does not go on into the next phase. The festival gathers its phases itself, so following them
// from here would check the same phase repeatedly.
void FestivalPhaseTransitionProperties::FindProblems(std::vector<std::string>& problems) const {
    for (const auto& requirement : _requirements)
        requirement->FindProblems(problems);
}

// The caps stay empty when the file has none, which keeps "no cap" apart from a cap of zero.
FestivalPhaseProperties::FestivalPhaseProperties(const KVB::PropertiesDictionary& table, std::string baseKey,
                                                 Properties& registry)
    : FestivalObjectProperties(table, std::move(baseKey)),
      _transitions(GetPropertiesList<FestivalPhaseTransitionProperties>("phaseTransitions", registry)),
      _activities(GetPropertiesList<FestivalActivityProperties>("phaseActivities", registry, true)),
      _notifications(GetPropertiesList<FestivalNotificationProperties>("notifications", registry, true)),
      _phaseTags(GetEnumList<FestivalPhaseTag>("phaseTags", true)),
      _walletHardCap(GetProperty<std::optional<FestivalCurrencies>>("walletHardCap", std::nullopt, true)),
      _walletSoftCap(GetProperty<std::optional<FestivalCurrencies>>("walletSoftCap", std::nullopt, true)) {}

// The result is the distance from EndPhase0Stars, so the end tags must keep consecutive values in
// the order of their stars. A result of 0 can come from an end with no stars or from a phase
// without an end tag; HasTag tells the two apart.
int FestivalPhaseProperties::NumberOfStars() const {
    for (const FestivalPhaseTag tag : _phaseTags)
        if (tag >= FestivalPhaseTag::EndPhase0Stars && tag <= FestivalPhaseTag::EndPhase3Stars)
            return static_cast<int>(tag) - static_cast<int>(FestivalPhaseTag::EndPhase0Stars);
    return 0;
}

// The phase it is called on is not in the result. If A leads to B and C, and both lead to D, then
// A gives B, D, C, D: a phase reached in two ways appears twice. The recursion ends at phases with
// no matching way on, so it relies on a plan that does not lead back to an earlier phase.
std::vector<std::shared_ptr<FestivalPhaseProperties>> FestivalPhaseProperties::CollectChildren(
    const std::function<bool(const FestivalPhaseTransitionProperties&)>& match) const {
    std::vector<std::shared_ptr<FestivalPhaseProperties>> children;
    for (const auto& transition : _transitions) {
        // The null test comes first, so the filter is not asked about transitions that end the
        // festival. A rejected transition also hides everything behind it, unless another path
        // leads there. An empty filter accepts each transition.
        if (!transition->NextPhase() || (match && !match(*transition)))
            continue;
        children.push_back(transition->NextPhase());
        for (auto& grandchild : transition->NextPhase()->CollectChildren(match))
            children.push_back(std::move(grandchild));
    }
    return children;
}

void FestivalPhaseProperties::FindProblems(std::vector<std::string>& problems) const {
    for (const auto& transition : _transitions)
        transition->FindProblems(problems);
    // Notifications are not asked, as their classes here add no check of their own.
    for (const auto& activity : _activities)
        activity->FindProblems(problems);
}

// Both dates fall back to DateTime::Min, which is itself a valid value, so FindProblems looks for
// the keys and not at the dates.
FestivalProperties::FestivalProperties(const KVB::PropertiesDictionary& table, std::string baseKey,
                                       Properties& registry)
    : FestivalObjectProperties(table, std::move(baseKey)),
      _stringReference(GetProperty<std::string>("stringReference")),
      _startDate(GetProperty<DateTime>("startDate", DateTime::Min())),
      _expireDate(GetProperty<DateTime>("expireDate", DateTime::Min())),
      _startPhase(GetProperties<FestivalPhaseProperties>("startPhase", registry)),
      _initialWalletCurrency(GetProperty<FestivalCurrencies>("initialWalletCurrency")),
      _walletCapIncreaseGoldCost(GetProperty<FestivalCurrencies>("walletCapIncreaseGoldCost")),
      _successRewardBuildingName(GetProperty<std::string>("successRewardBuildingName")),
      _walletLeftOversToCashRewardRatio(GetProperty<FestivalCurrencies>("walletLeftOversToCashRewardRatio")),
      _preFestivalNotifications(
          GetPropertiesList<FestivalNotificationProperties>("preFestivalNotifications", registry, true)) {}

void FestivalProperties::FindProblems(std::vector<std::string>& problems) const {
    RequireValue(static_cast<bool>(_startPhase), "startPhase", problems);
    RequireValue(HasProperty("startDate") && HasProperty("expireDate"), "startDate and expireDate", problems);
    // The walk below would go through a null pointer. The entry just added already keeps the
    // festival out.
    if (!_startPhase)
        return;
    std::vector<std::shared_ptr<FestivalPhaseProperties>> phases = _startPhase->CollectChildren();
    // CollectChildren leaves out the phase it starts from, so the first phase is added by hand.
    phases.insert(phases.begin(), _startPhase);
    // Phases reached by several paths occur more than once in the list, and the set keeps their
    // problems from being reported again. Plain pointers will do, since the list owns the phases
    // until the method ends.
    std::set<const FestivalPhaseProperties*> seen;
    for (const auto& phase : phases)
        if (seen.insert(phase.get()).second)
            phase->FindProblems(problems);
}

FestivalSystemProperties::FestivalSystemProperties(const KVB::PropertiesDictionary& table, std::string baseKey,
                                                   Properties& registry)
    : FestivalObjectProperties(table, std::move(baseKey)) {
    // The name must be qualified: inside this class, FestivalProperties alone means the accessor.
    for (auto& festival : GetPropertiesList<KVBFestivalSystem::FestivalProperties>("festivals", registry)) {
        // A new list for each festival, so one festival's gaps do not count against the next.
        std::vector<std::string> problems;
        festival->FindProblems(problems);
        if (problems.empty()) {
            // The pointer can be moved away because the loop goes straight on; the log entry below
            // still needs it for the key.
            _festivals.push_back(std::move(festival));
            continue;
        }
        std::string list;
        for (const std::string& problem : problems)
            list += (list.empty() ? "" : ", ") + problem;
        Log::Error("Festival '{}' is left out: {}.", festival->BaseKey(), list);
    }
}

namespace TimeSpanExtensions {

// None, or a number outside the enum, leaves the switch and reaches the throw. With no default
// case, a compiler that checks switches can point out a unit added later.
double GetTotalTime(TimeSpan span, TimeUnitType unit) {
    switch (unit) {
    case TimeUnitType::Days: return span.TotalDays();
    case TimeUnitType::Hours: return span.TotalHours();
    case TimeUnitType::Minutes: return span.TotalMinutes();
    case TimeUnitType::Seconds: return span.TotalSeconds();
    case TimeUnitType::None: break;
    }
    throw NotImplementedError(fmt::format("Missing TimeUnit implementation for '{}'", Enum::NameOf(unit)));
}

// No count is passed in, so one day gets the same key as several.
std::string GetPluralKeyForTimeUnit(TimeUnitType unit) {
    switch (unit) {
    case TimeUnitType::Days: return "days";
    case TimeUnitType::Hours: return "hours";
    case TimeUnitType::Minutes: return "minutes";
    case TimeUnitType::Seconds: return "seconds";
    case TimeUnitType::None: break;
    }
    throw NotImplementedError(fmt::format("Missing TimeUnit implementation for '{}'", Enum::NameOf(unit)));
}

} // namespace TimeSpanExtensions

} // namespace KVBFestivalSystem
