#pragma once

#include "Platform/Service.h"

namespace fizz {

struct DeviceInfo {
    std::string appVersion;
    std::string installer; // The package of the store that installed the game; empty for none.
    std::string model;
    std::string operatingSystem;
    std::string region; // Two capital letters; "IV" when the device names none.
    bool isOnline = true;
    int systemMemoryMb = 0;
    int graphicsMemoryMb = 0;
};

// The machine that the game runs on.
class Device : public Service<Device> {
public:
    virtual const DeviceInfo& Info() const = 0;

    // In the browser and in the mail program. An address of any other kind is refused with a warning.
    virtual void OpenUrl(const std::string& webAddress) = 0;
    virtual void OpenMail(const std::string& mailtoAddress) = 0;

    // Asks for that share of the screen's resolution.
    virtual void SetResolutionScale(float scale) = 0;
};

} // namespace fizz
