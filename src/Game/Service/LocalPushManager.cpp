/*
 * Passes the game's requests to the platform's notification service, which each function looks up
 * anew and does without where there is none. Init registers the channels that SendNotification
 * later names, so it has to run before the first notification is scheduled.
 */
#include "Game/Service/LocalPushManager.h"

#include "Engine/Base/Log.h"
#include "Game/Core/TimeHelper.h"
#include "Platform/Notifications.h"

namespace fizz::LocalPushManager {
namespace {

constexpr std::string_view Permission = "android.permission.POST_NOTIFICATIONS";
// Registration and sending must share these ids, since Android does not show a notification whose
// channel does not exist.
constexpr const char* HighChannel = "high_id";
constexpr const char* DefaultChannel = "default_id";

void CheckNotificationIntentData(const Notifications& notifications)
{
    if (const std::optional<Notification> opener = notifications.LaunchNotification()) {
        log::Info("Opened by notification {}", opener->id);
    }
}

void RegisterNotificationChannel(Notifications& notifications)
{
    notifications.RegisterChannel({HighChannel, "High Channel", 4, "Generic notifications"});
    notifications.RegisterChannel({DefaultChannel, "Default Channel", 3, "Generic notifications"});
}

void OnNotificationRevied(const Notification& notification)
{
    log::Info("Received notification {}", notification.id);
}

} // namespace

void Init()
{
    if (const auto notifications = Notifications::Instance()) {
        // The outcome is not looked at here: the channels are registered whether or not the player
        // agrees.
        RequestNotificationPermission();
        CheckNotificationIntentData(*notifications);
        RegisterNotificationChannel(*notifications);
        notifications->onReceived.ConnectOnce(notifications.Get(), OnNotificationRevied);
    }
}

void RequestNotificationPermission()
{
    // Asks only while the permission is missing, so Init can call this at each start.
    if (const auto notifications = Notifications::Instance();
        notifications && !notifications->HasPermission(Permission)) {
        notifications->RequestPermission(Permission);
    }
}

void SendNotification(int type, int key, std::string title, std::string text, int addSecond, std::string intentData)
{
    if (const auto notifications = Notifications::Instance()) {
        // The time is counted from TimeHelper's current time, so an addSecond of 3600 fires one
        // hour from now. Empty intentData is handed over as no data at all rather than as empty
        // text.
        notifications->Schedule({
            .id = key,
            .channel = type != 0 ? HighChannel : DefaultChannel,
            .title = std::move(title),
            .text = std::move(text),
            .fireTime = TimeHelper::GetCurrentDateTime().AddSeconds(addSecond),
            .smallIcon = "icon_small",
            .largeIcon = "icon_big",
            .intentData = intentData.empty() ? std::nullopt : std::optional(std::move(intentData)),
        });
    }
}

void RemoveAllNotification()
{
    if (const auto notifications = Notifications::Instance()) {
        notifications->CancelAll();
    }
}

} // namespace fizz::LocalPushManager
