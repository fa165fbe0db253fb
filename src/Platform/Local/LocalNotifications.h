#pragma once

#include "Platform/Local/Desktop.h"
#include "Platform/Notifications.h"

#include <map>
#include <set>
#include <thread>

namespace fizz {

class LocalDatabase;

// Keeps the scheduled notifications in a table, and hands each to the desktop's notifier if it falls due while the game
// is still running. A minimised game takes no steps, so each waits on a thread of its own.
class LocalNotifications final : public Notifications {
public:
    LocalNotifications(LocalDatabase& database, Launcher launch) : _database(database), _launch(std::move(launch)) {}

    bool HasPermission(std::string_view permission) const override { return _permissions.contains(permission); }
    void RequestPermission(std::string_view permission) override { _permissions.emplace(permission); }
    void RegisterChannel(const NotificationChannel& channel) override { _channels.insert(channel.id); }
    void Schedule(const Notification& notification) override;
    void CancelAll() override;
    std::optional<Notification> LaunchNotification() const override { return std::nullopt; }

    // As the table has them: without icons or intent data.
    std::vector<Notification> Scheduled() const;

private:
    LocalDatabase& _database;
    Launcher _launch;
    std::set<std::string, std::less<>> _permissions;
    std::set<std::string> _channels;
    std::map<int, std::jthread> _timers;
};

} // namespace fizz
