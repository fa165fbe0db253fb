#pragma once

#include "Engine/Base/SystemLanguage.h"
#include "Game/Service/KenroSdk/KenroSdk.h"

namespace fizz {

// The player's consent to the publisher's terms. Once given it stays for good.
struct KenroSdk::PrivacyPolicy {
    static constexpr std::string_view KEY_CONFIRMED = "kenro-pp_confirmed";

    static bool IsConfirmed();

    // Ends when the consent has been given; it shows nothing when it already was.
    static Routine ShowPopup();

    static std::string GetTermsLink(SystemLanguage language);
    static std::string GetTermsLink(std::string_view languageName);
};

} // namespace fizz
