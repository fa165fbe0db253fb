#pragma once

#include "Platform/Local/LocalServices.h"

// Rule tests run without any outside service. One that wants them, in an engine with a data folder:
//
//     LocalServices& services = test::StartServices("faults.ads = 'fail'");
//     ... services.journal.Named("analytics", "draw") ...
//
// The stand-ins read Settings::Get().faults at every request, so a test can change them as it goes; only the embedded
// server's are fixed at the start.
namespace fizz::test {

// On the shipped settings, overridden by that text.
inline LocalServices& StartServices(std::string_view settingsText = "", Launcher launch = {})
{
    Settings settings = Settings::Load();
    settings.Override(settingsText, "the test's settings");
    return LocalServices::Start(std::move(settings), std::move(launch));
}

} // namespace fizz::test
