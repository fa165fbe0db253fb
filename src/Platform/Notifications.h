#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Base/Signal.h"
#include "Platform/Service.h"

namespace fizz {

struct NotificationChannel {
    std::string id;
    std::string name;
    int importance = 0;
    std::string description;
};

struct Notification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    DateTime fireTime;
    std::string smallIcon;
    std::string largeIcon;
    std::optional<std::string> intentData;
};

// Reminders that the device shows while the player is away.
class Notifications : public Service<Notifications> {
public:
    virtual bool HasPermission(std::string_view permission) const = 0;
    virtual void RequestPermission(std::string_view permission) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    // It takes the place of an earlier one with the same id.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAll() = 0;

    // The one that the player tapped to open the game, and one that falls due while the game is in front.
    virtual std::optional<Notification> LaunchNotification() const = 0;
    Signal<const Notification&> onReceived;
};

} // namespace fizz
