#pragma once

#include <string>

// The device's notifications. On a device without them all of this does nothing.
namespace fizz::LocalPushManager {

// Asks for the permission and registers the channels.
void Init();
void RequestNotificationPermission();

// Type 0 goes by the ordinary channel and any other by the urgent one. It replaces an earlier one with the same key.
void SendNotification(int type, int key, std::string title, std::string text, int addSecond, std::string intentData);

void RemoveAllNotification();

} // namespace fizz::LocalPushManager
