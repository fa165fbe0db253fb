#pragma once

#include "Platform/Device.h"
#include "Platform/Local/Desktop.h"

namespace fizz {

class Journal;

// This computer. Its region is that of the settings, or else of the locale.
class LocalDevice final : public Device {
public:
    LocalDevice(Journal& journal, Launcher launch);

    const DeviceInfo& Info() const override { return _info; }
    void OpenUrl(const std::string& webAddress) override;
    void OpenMail(const std::string& mailtoAddress) override;

    // A window has as many pixels as the player gives it, so the wish is only noted.
    void SetResolutionScale(float scale) override;

private:
    void Open(const std::string& address, std::initializer_list<std::string_view> schemes);

    Journal& _journal;
    Launcher _launch;
    DeviceInfo _info;
};

} // namespace fizz
