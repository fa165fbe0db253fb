/*
 * Shows the consent popup while the store holds no confirmation, and turns the popup's signal into
 * the stored key that ShowPopup waits for.
 */
#include "Game/Service/KenroSdk/PrivacyPolicy.h"

#include "Engine/Storage/Store.h"
#include "Game/Service/KenroSdk/KenroPrivacyPolicyPopUp.h"
#include "Platform/Settings.h"

namespace fizz {
namespace {

constexpr float PauseAfterConsent = 0.1f;

} // namespace

bool KenroSdk::PrivacyPolicy::IsConfirmed()
{
    // The key's presence counts, not its value.
    return Engine::Get().store().Has(KEY_CONFIRMED);
}

Routine KenroSdk::PrivacyPolicy::ShowPopup()
{
    if (IsConfirmed()) {
        co_return;
    }
    const Ref<KenroPrivacyPolicyPopUp> popup = Place(KenroTemplate::PrivacyPolicy).Get<KenroPrivacyPolicyPopUp>();
    // Connected before Show, so that no press goes unheard. Without this write the wait below
    // would not end.
    popup->OnStartGame.Connect([] { Engine::Get().store().SetInt(KEY_CONFIRMED, 1); });
    popup->Show();
    co_await WaitUntil(IsConfirmed);
    co_await WaitRealSeconds(PauseAfterConsent);
}

std::string KenroSdk::PrivacyPolicy::GetTermsLink(SystemLanguage language)
{
    return GetTermsLink(ToString(language));
}

std::string KenroSdk::PrivacyPolicy::GetTermsLink(std::string_view languageName)
{
    return languageName == "Korean" ? SdkConfigs().koreanTermsUrl : SdkConfigs().termsUrl;
}

} // namespace fizz
