/*
 * Keeps reminders in memory, in a list sorted by due time, and channel names in a map by id.
 * Scheduling inserts in order, so the derived class needs to look only at the front to find what
 * is due next. One mutex guards both collections, and changes made by scheduling and cancelling
 * are announced while it is held.
 */
#include "platform/stand_ins/KeptNotifications.h"

#include "base/Log.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

namespace Platform {

void KeptNotifications::RequestPermission() {
    // A refusal that was already set stays as it is.
    if (permission == Permission::NotRequested)
        permission = Permission::Allowed;
}

void KeptNotifications::CreateChannel(const std::string& id, const std::string& name, const std::string&) {
    const std::lock_guard lock(_mutex);
    _channels[id] = name;
}

void KeptNotifications::DeleteChannel(const std::string& id) {
    const std::lock_guard lock(_mutex);
    _channels.erase(id);
}

void KeptNotifications::Schedule(const Notification& notification) {
    const DateTime due(Get<Clocks>().UtcNow().Ticks() +
                           std::int64_t{notification.delaySeconds} * TimeSpan::TicksPerSecond,
                       DateTimeKind::Utc);
    Log::Info("A reminder for {}: {}", due.ToString(), notification.description);
    const std::lock_guard lock(_mutex);
    // Finds the first entry due later than this one, so equal times keep the order in which they
    // were scheduled: with 10, 20 and 30 pending, a new 20 goes between the old 20 and the 30.
    const auto later =
        std::ranges::upper_bound(_pending, due.Ticks(), {}, [](const Pending& p) { return p.due.Ticks(); });
    _pending.insert(later, {notification, due});
    // The mutex isn't recursive, so an override must not call back into the methods that lock it.
    OnChanged();
}

void KeptNotifications::CancelAll() {
    const std::lock_guard lock(_mutex);
    _pending.clear();
    OnChanged();
}

std::vector<KeptNotifications::Pending> KeptNotifications::PendingNotifications() const {
    const std::lock_guard lock(_mutex);
    return _pending;
}

std::map<std::string, std::string> KeptNotifications::Channels() const {
    const std::lock_guard lock(_mutex);
    return _channels;
}

// Takes no lock, so the caller must hold `_mutex`. It gives one reminder a call, and one due
// exactly at `now` counts; call it until it returns nothing to collect them all.
std::optional<KeptNotifications::Pending> KeptNotifications::TakeDue(DateTime now) {
    if (_pending.empty() || _pending.front().due.Ticks() > now.Ticks())
        return std::nullopt;
    Pending due = std::move(_pending.front());
    _pending.erase(_pending.begin());
    return due;
}

// Needs `_mutex` held by the caller too, which is already so inside OnChanged.
std::optional<DateTime> KeptNotifications::NextDue() const {
    return _pending.empty() ? std::nullopt : std::optional(_pending.front().due);
}

} // namespace Platform
