/*
 * Runs a background thread that waits for the next reminder to fall due, logs it and sends it over
 * the session bus as a desktop notification. The thread takes one due reminder at a time and, when
 * none is left, sleeps on a condition variable that changes to the reminders and the destructor
 * signal. It looks at the reminders and the stop flag under one mutex, which it lets go while it
 * uses the bus. The clock service must stay installed for as long as the thread runs.
 */
#include "platform/desktop/DesktopNotifications.h"

#include "base/Log.h"
#include "platform/Clocks.h"
#include "platform/Services.h"

#include <dbus/dbus.h>

namespace Platform {
namespace {

constexpr std::int64_t MaxWaitSeconds = 3600;

/// The freedesktop notification service on the session's bus.
class NotificationBus {
public:
    // A failed connection leaves `_connection` null, and `Notify` then returns false at once.
    // `Run` makes this object only once, so the failure is logged once and not tried again.
    NotificationBus() {
        DBusError error;
        dbus_error_init(&error);
        _connection = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
        if (dbus_error_is_set(&error)) {
            Log::Info("There is no desktop notification service ({}), so reminders only go to the log.", error.message);
            dbus_error_free(&error);
        }
    }
    NotificationBus(const NotificationBus&) = delete;
    NotificationBus& operator=(const NotificationBus&) = delete;
    // A private connection belongs to whoever opened it and must be closed before its last
    // reference goes.
    ~NotificationBus() {
        if (_connection) {
            dbus_connection_close(_connection);
            dbus_connection_unref(_connection);
        }
    }

    // True means that the message was built and queued, not that it was shown: no reply is read.
    bool Notify(const std::string& application, const std::string& title, const std::string& body) {
        if (!_connection)
            return false;
        DBusMessage* message =
            dbus_message_new_method_call("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                         "org.freedesktop.Notifications", "Notify");
        if (!message)
            return false;
        const char* name = application.c_str();
        const char* summary = title.c_str();
        const char* text = body.c_str();
        const char* icon = "";
        const dbus_uint32_t replaces = 0;
        const dbus_int32_t timeout = -1;
        DBusMessageIter arguments;
        DBusMessageIter actions;
        DBusMessageIter hints;
        dbus_message_iter_init_append(message, &arguments);
        // Order and types must match the service's signature, susssasa{sv}i. Strings go in as the
        // address of their pointer. The first append that fails ends the chain, and nothing is
        // sent.
        bool built = dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, static_cast<const void*>(&name)) &&
                     dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &replaces) &&
                     dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, static_cast<const void*>(&icon)) &&
                     dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, static_cast<const void*>(&summary)) &&
                     dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, static_cast<const void*>(&text)) &&
                     dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "s", &actions) &&
                     dbus_message_iter_close_container(&arguments, &actions) &&
                     dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
                     dbus_message_iter_close_container(&arguments, &hints) &&
                     dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &timeout);
        built = built && dbus_connection_send(_connection, message, nullptr);
        // Sending only queues the message, so it is written out here, before the thread goes back
        // to sleep.
        dbus_connection_flush(_connection);
        dbus_message_unref(message);
        return built;
    }

private:
    DBusConnection* _connection = nullptr;
};

} // namespace

// The thread starts at once, so `_thread` has to stay the last member declared: `Run` uses the
// others.
DesktopNotifications::DesktopNotifications(std::string applicationName)
    : _applicationName(std::move(applicationName)), _thread([this] { Run(); }) {}

DesktopNotifications::~DesktopNotifications() {
    {
        // Without the lock, the flag could be set between the check in `Run` and its wait. The
        // wake-up would be lost, and joining could take up to an hour.
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void DesktopNotifications::Run() {
    // The bus is opened on first need, on this thread, which alone uses it.
    std::optional<NotificationBus> bus;
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        if (std::optional<Pending> due = TakeDue(Get<Clocks>().UtcNow())) {
            // The bus may be slow, and the mutex must not be held meanwhile. `due` is the thread's
            // own by now.
            lock.unlock();
            if (!bus)
                bus.emplace();
            Log::Info("Reminder: {}", due->notification.description);
            bus->Notify(_applicationName, due->notification.title, due->notification.description);
            lock.lock();
            continue;
        }
        // The clock may be set while it waits, so it looks again at least hourly.
        const std::optional<DateTime> next = NextDue();
        // The division drops the fraction, so one is added to avoid waking early: 2.5 seconds left
        // gives a wait of 3. An overdue time is raised to 1 second, and five hours are cut to
        // 3600.
        const std::int64_t seconds =
            next ? (next->Ticks() - Get<Clocks>().UtcNow().Ticks()) / TimeSpan::TicksPerSecond + 1 : MaxWaitSeconds;
        _changed.wait_for(lock, std::chrono::seconds(std::clamp<std::int64_t>(seconds, 1, MaxWaitSeconds)));
    }
}

} // namespace Platform
