/*
 * Describes the computer and opens addresses on its desktop. The description is gathered once, at
 * construction, so later changes of settings or locale do not show in it. OpenUrl and OpenMail
 * both go through Open, which checks the address, notes it in the journal and passes it to the
 * launcher.
 */
#include "Platform/Local/LocalDevice.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Parse.h"
#include "Platform/Local/Journal.h"
#include "Platform/Settings.h"

#include <sys/utsname.h>
#include <unistd.h>

namespace fizz {
namespace {

constexpr std::string_view JournalName = "device";
constexpr const char* NoRegion = "IV";

// "BR" for a locale such as "pt_BR.UTF-8".
std::string RegionOfLocale()
{
    // The first variable that is set and not empty decides, even when it names no region: LC_ALL=C
    // gives NoRegion although LANG may say pt_BR.
    for (const char* variable : {"LC_ALL", "LC_ADDRESS", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            const std::string_view locale = value;
            const size_t separator = locale.find('_');
            return separator != locale.npos ? ToUpper(locale.substr(separator + 1, 2)) : NoRegion;
        }
    }
    return NoRegion;
}

// The region in the settings wins over the locale. Memory is pages times page size, shifted from
// bytes to MiB: 2097152 pages of 4096 bytes give 8192.
DeviceInfo Inspect()
{
    const auto& settings = Settings::Get().device;
    // Zeroed, so that the texts are empty if uname fails.
    utsname system{};
    uname(&system);
    return {
        .appVersion = FIZZ_VERSION,
        .installer = settings.installer,
        .model = system.machine,
        .operatingSystem = fmt::format("{} {}", +system.sysname, +system.release),
        .region = settings.region.empty() ? RegionOfLocale() : settings.region,
        .systemMemoryMb = int((sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE)) >> 20),
    };
}

} // namespace

LocalDevice::LocalDevice(Journal& journal, Launcher launch)
    : _journal(journal), _launch(std::move(launch)), _info(Inspect())
{
}

void LocalDevice::OpenUrl(const std::string& webAddress)
{
    Open(webAddress, {"HTTP://", "HTTPS://"});
}

void LocalDevice::OpenMail(const std::string& mailtoAddress)
{
    Open(mailtoAddress, {"MAILTO:"});
}

// The desktop would as gladly open a file or start a program, and addresses can come from afar.
void LocalDevice::Open(const std::string& address, std::initializer_list<std::string_view> schemes)
{
    const auto isItsScheme = [upper = ToUpper(address)](std::string_view scheme) { return upper.starts_with(scheme); };
    // Unsigned, since the bytes of UTF-8 letters could otherwise be negative and count as control
    // characters.
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' '; };
    if (std::ranges::none_of(schemes, isItsScheme) || std::ranges::any_of(address, isBlankOrControl)) {
        return log::Warning("\"{}\" is not an address that the game opens", address);
    }
    // Noted before the launch, so an address that no program opens is in the journal too.
    _journal.Add(JournalName, "open", {{"address", address}});
    if (!_launch({"xdg-open", address})) {
        log::Warning("There is no program to open {} with", address);
    }
}

void LocalDevice::SetResolutionScale(float scale)
{
    _journal.Add(JournalName, "resolution_scale", {{"scale", fmt::to_string(scale)}});
}

} // namespace fizz
