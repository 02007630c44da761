/*
 * Records reports in bounded queues and gives fixed or locally made answers to questions. Both
 * sinks add through the same helper, which drops the oldest entry when a queue is full. Answers
 * are handed to AnswerLater, not given within the call that asks.
 */
#include "platform/stand_ins/Sinks.h"

#include "platform/Services.h"
#include "platform/stand_ins/StandIns.h"

namespace Platform {
namespace {

constexpr std::size_t KeptEntries = 500;

// `Entry` is deduced from the queue alone, which lets callers pass a braced list. The 501st entry
// pushes out the first, leaving 500.
template <class Entry>
void Keep(std::deque<Entry>& entries, Entry entry) {
    entries.push_back(std::move(entry));
    if (entries.size() > KeptEntries)
        entries.pop_front();
}

} // namespace

std::shared_future<MobileAnalytics::DependencyStatus> AnalyticsSink::CheckAndFixDependencies() {
    std::promise<DependencyStatus> check;
    // Set before the promise goes out of scope, so the future is ready at once and not broken.
    check.set_value(DependencyStatus::Available);
    return check.get_future();
}

void AnalyticsSink::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    Keep(events, {name, parameters});
}

void AttributionSink::TrackEvent(const std::string& token, const Fields& callbackParameters) {
    Keep(events, {token, callbackParameters});
}

void AttributionSink::TrackAdRevenue(const std::string& source, double amount, const std::string& currency) {
    Keep(revenues, {source, amount, currency});
}

void AttributionSink::AskId(Delegate<void(const std::string&)> answer) {
    AnswerLater([answer] { answer(KeptIdentifier("attribution_id")); });
}

void AttributionSink::AskSdkVersion(Delegate<void(const std::string&)> answer) {
    AnswerLater([answer] { answer("none"); });
}

void AttributionSink::AskOrigin(Delegate<void(const Origin&)> answer) {
    AnswerLater([answer] { answer({.Network = "Organic", .TrackerName = "Organic"}); });
}

} // namespace Platform
