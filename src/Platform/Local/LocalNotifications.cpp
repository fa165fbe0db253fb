/*
 * Writes each scheduled notification to a table and starts a thread that sleeps until it is due,
 * then runs the launcher. An id ties the row to its thread, so scheduling it again replaces both,
 * and CancelAll drops them all. Scheduled reads the table, not the threads, so a notification
 * stays listed after it has been shown.
 */
#include "Platform/Local/LocalNotifications.h"

#include "Platform/Local/Answering.h"
#include "Platform/Local/LocalDatabase.h"

#include <condition_variable>

namespace fizz {
namespace {

using WallClock = std::chrono::system_clock;

// Further ahead than this, a time would not fit the clock.
const TimeSpan LongestWait = TimeSpan::FromDays(365);

// Takes everything by value, as it runs on its own thread after Schedule has returned. The thread
// supplies the stop token itself.
void ShowWhenDue(std::stop_token cancel, WallClock::time_point due, Notification notification, Launcher launch)
{
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The predicate is never true, so a stray wake-up goes back to sleep; only the due time or a
    // stop request ends the wait. The mutex guards nothing and is there because the wait needs
    // one.
    std::condition_variable_any().wait_until(lock, cancel, due, [] { return false; });
    if (!cancel.stop_requested()) {
        // The "--" ends the options, so a title that starts with a dash is still read as text.
        launch({"notify-send", "--app-name=Fizz", "--", notification.title, notification.text});
    }
}

} // namespace

void LocalNotifications::Schedule(const Notification& notification)
{
    if (Faults().notifications != Fault::none || !_channels.contains(notification.channel)) {
        return;
    }
    _database.TryQuery("INSERT OR REPLACE INTO notifications (id, channel, title, text, due) VALUES (?, ?, ?, ?, ?)",
                       {int64_t{notification.id}, notification.channel, notification.title, notification.text,
                        notification.fireTime.ToString()});

    // A time already past gives a wait of zero and is shown at once. The wait is measured on the
    // engine's clock and then added to the system's, so the two need not agree.
    const TimeSpan wait = std::clamp(notification.fireTime - Engine::Get().clock().Now(), TimeSpan(), LongestWait);
    const WallClock::time_point due = WallClock::now() + DateTime::Duration(wait.Ticks());
    // Assigning over a running thread stops and joins it, so the earlier notification with this id
    // is not shown as well.
    _timers[notification.id] = std::jthread(ShowWhenDue, due, notification, _launch);
}

void LocalNotifications::CancelAll()
{
    _timers.clear();
    _database.TryQuery("DELETE FROM notifications");
}

std::vector<Notification> LocalNotifications::Scheduled() const
{
    std::vector<Notification> scheduled;
    for (const Database::Row& row : _database.Query("SELECT id, channel, title, text, due FROM notifications")) {
        scheduled.push_back({.id = int(std::get<int64_t>(row[0])),
                             .channel = TextOf(row[1]),
                             .title = TextOf(row[2]),
                             .text = TextOf(row[3]),
                             .fireTime = DateTime::Parse(TextOf(row[4])).value_or(DateTime())});
    }
    return scheduled;
}

} // namespace fizz
