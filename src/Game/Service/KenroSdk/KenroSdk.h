#pragma once

#include "Engine/Base/Signal.h"
#include "Game/Core/SceneSingleton.h"

namespace fizz {

class KenroAdjust;
class KenroAds;
class KenroOfflineChecker;
class KenroPlayTimer;
class KenroRemoteConfig;
class Label;
struct KenroSdkConfigs;

class KenroSdkNotInitializedException : public std::exception {};

// The publisher's SDK: a module beside the game, which never calls into it. The game starts it, waits for it, and
// reports through its facades.
class KenroSdk : public SceneSingleton<KenroSdk> {
public:
    // The facades, each in a header of its name.
    struct Ads;
    struct Context;
    struct Event;
    struct PrivacyPolicy;
    struct RemoteConfig;

    KenroSdk();
    ~KenroSdk() override;

    // Set by the template. The two switches are those of the log on screen.
    bool showSdkLog = true;
    bool showQaLog = true;
    Ref<KenroPlayTimer> playTimer;
    Ref<Node> popupParent;

    // The start-up waits for a connection, for the remote values and, if asked to, for the player's consent. One that
    // fails says so and ends the game.
    void Init();
    static bool IsInitialized() { return Instance() && Instance()->_isInitialized; }
    static void CheckIsInitialized();
    Signal<> OnInitialized;

    static Routine CheckFirebaseDependencies(Callback<bool> done);

    // Whether the dim of a lost connection lies over the game's screens, so that none of them can be reached.
    static bool IsScreenDimmed();

    // The customer id: made once, and the same in every later run.
    static const std::string& CUID() { return Instance()->_cuid; }
    static const KenroSdkConfigs& SdkConfigs();

    static void AddSdkLog(std::string_view text);
    static void AddQaLog(std::string_view text);

    // For the SDK's parts, which have no node of their own.
    static void InvokeAfter(Callback<> action, float delay);
    static RoutineHandle StartCoroutineByInstance(Routine routine);
    static Node& Place(std::string_view templateName);

private:
    Routine GuardedInitProcess();
    Routine InitProcess();
    void InitLog();
    void InitCUID();
    static void InitTutorialLog();
    void AppendToTextLog(std::string_view text);

    std::unique_ptr<KenroRemoteConfig> _kenroRemoteConfig;
    std::unique_ptr<KenroAds> _kenroAds;
    std::unique_ptr<KenroAdjust> _kenroAdjust;
    std::unique_ptr<KenroOfflineChecker> _offlineChecker;
    Ref<Label> _textLog;
    std::string _cuid;
    bool _isInitialized = false;
};

// The names of the SDK's templates among the assets.
namespace KenroTemplate {
inline constexpr const char* PrivacyPolicy = "KenroPrivacyPolicyPopup";
inline constexpr const char* CheckInternet = "KenroCheckInternetPopup";
inline constexpr const char* RestartPlease = "KenroRestartPleasePopup";
inline constexpr const char* AdNotReady = "KenroAdNotReadyPopup";
inline constexpr const char* StartFailed = "KenroStartFailedPopup";
inline constexpr const char* Dim = "KenroDim";
} // namespace KenroTemplate

} // namespace fizz
