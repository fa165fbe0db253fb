/*
 * Starts the SDK in one coroutine that waits for the connection, the remote values and, if
 * configured, consent, and only then marks the SDK as initialized. GuardedInitProcess wraps that
 * coroutine and takes the flag as its sign of success. The static helpers let parts without a node
 * run coroutines, place templates and write to the log on screen through the single instance.
 * StartCoroutineByInstance and Place use that instance untested, so it must exist by then, while
 * the log functions check for it.
 */
#include "Game/Service/KenroSdk/KenroSdk.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Base/Log.h"
#include "Engine/Storage/Store.h"
#include "Engine/Widgets/Label.h"
#include "Game/Service/KenroSdk/Context.h"
#include "Game/Service/KenroSdk/Event.h"
#include "Game/Service/KenroSdk/KenroAdjust.h"
#include "Game/Service/KenroSdk/KenroAds.h"
#include "Game/Service/KenroSdk/KenroFirebaseEvent.h"
#include "Game/Service/KenroSdk/KenroOfflineChecker.h"
#include "Game/Service/KenroSdk/KenroPlayTimer.h"
#include "Game/Service/KenroSdk/KenroRemoteConfig.h"
#include "Game/Service/KenroSdk/KenroSimplePopup.h"
#include "Game/Service/KenroSdk/KenroTimeSpentLogger.h"
#include "Game/Service/KenroSdk/PrivacyPolicy.h"
#include "Game/Service/KenroSdk/RemoteConfig.h"
#include "Platform/Analytics.h"
#include "Platform/Cloud.h"
#include "Platform/Settings.h"

namespace fizz {
namespace {

constexpr std::string_view CuidKey = "kenroSdk.cuid";

// The action is taken by value, so that it lives in the coroutine's frame until the delay is over.
Routine Delayed(Callback<> action, float delay)
{
    co_await WaitSeconds(delay);
    action();
}

} // namespace

KenroSdk::KenroSdk()
    : _kenroRemoteConfig(std::make_unique<KenroRemoteConfig>()),
      _kenroAds(std::make_unique<KenroAds>()),
      _kenroAdjust(std::make_unique<KenroAdjust>()),
      _offlineChecker(std::make_unique<KenroOfflineChecker>())
{
}

// Defined here because the unique_ptr members point to types that the header only declares, and
// destroying them needs the complete types.
KenroSdk::~KenroSdk() = default;

void KenroSdk::Init()
{
    StartRoutine(GuardedInitProcess());
}

// The game waits for the SDK without a limit. What ends the start-up early has been logged by the engine.
Routine KenroSdk::GuardedInitProcess()
{
    // Control comes back here also when the start-up ended early, so the flag and not the return
    // tells the outcome.
    co_await StartRoutine(InitProcess());
    if (!_isInitialized) {
        log::Error("The publisher's SDK could not start");
        // The popup is awaited, so the game quits only after the player has closed the message.
        co_await KenroSimplePopup::ShowFromResourceTask(KenroTemplate::StartFailed);
        Engine::Get().RequestQuit();
    }
}

Routine KenroSdk::InitProcess()
{
    const KenroSdkConfigs& configs = SdkConfigs();
    Context& context = Context::Get();
    // Comes first because AppendToTextLog drops its text until the label has been found.
    InitLog();
    co_await _offlineChecker->Run(configs.offlineCheckInterval);

    context.ShowBannerAdsOnInitialized = configs.showBannerAdsOnInitialized;
    // InitTutorialLog compares this count with 1, so it has to be raised before that call. A start
    // that ends early at a later step has been counted too.
    Context::Session.Set(Context::Session.Get() + 1);
    _kenroRemoteConfig->Initialize();
    InitCUID();
    // Until the fetch has ended, the Predefined record holds only its initial values, and the
    // consent switch below would read false.
    co_await WaitUntil(RemoteConfig::IsFetchCompleted);

    _kenroAdjust->Initialize();
    _kenroAds->Initialize(configs.adUnitData);
    if (RemoteConfig::Predefined::Get().SHOW_PRIVACY_POLICY_POPUP_ON_START) {
        co_await PrivacyPolicy::ShowPopup();
    }

    KenroFirebaseEvent::Initialize();
    playTimer->Initialize();
    KenroTimeSpentLogger::Initialize();
    // Set before OnInitialized is raised, since a listener that reads a value through RemoteConfig
    // passes CheckIsInitialized, which throws while the flag is false.
    _isInitialized = true;
    InitTutorialLog();
    OnInitialized();
}

void KenroSdk::InitLog()
{
    const Ref<Node> canvas = node().Find("LogCanvas");
    _textLog = Ref<Node>(canvas->Find("TextLog"))->Get<Label>();
    // One switch is enough to keep the canvas; AddSdkLog and AddQaLog each test their own before
    // they write to it.
    canvas->SetActive(showSdkLog || showQaLog);
}

void KenroSdk::InitCUID()
{
    Store& store = Engine::Get().store();
    // The key's presence decides, so an id that is already stored is never replaced here.
    if (!store.Has(CuidKey)) {
        store.SetString(CuidKey, Engine::Get().idRandom().Guid());
    }
    _cuid = store.GetString(CuidKey);
    Analytics::Instance()->SetUserProperty("cuid", _cuid);
}

void KenroSdk::InitTutorialLog()
{
    if (Context::Session.Get() == 1) {
        Event::LogTutorialEnd(0, "init_tutorial");
    }
}

Routine KenroSdk::CheckFirebaseDependencies(Callback<bool> done)
{
    const Reply<> check = Cloud::Instance()->CheckDependencies();
    co_await check;
    if (!check->IsSuccess()) {
        log::Warning("The cloud's services are not available: {}", check->reason);
    }
    AddSdkLog(check->IsSuccess() ? "Cloud dependencies are available" : "Cloud start failed");
    done(check->IsSuccess());
}

void KenroSdk::CheckIsInitialized()
{
    if (!IsInitialized()) {
        throw KenroSdkNotInitializedException();
    }
}

const KenroSdkConfigs& KenroSdk::SdkConfigs()
{
    return Settings::Get().sdk;
}

void KenroSdk::AddSdkLog(std::string_view text)
{
    log::Trace("KenroSdk Log :: {}", text);
    if (Instance() && Instance()->showSdkLog) {
        Instance()->AppendToTextLog(text);
    }
}

void KenroSdk::AddQaLog(std::string_view text)
{
    log::Trace("KenroSdk QaLog :: {}", text);
    if (Instance() && Instance()->showQaLog) {
        Instance()->AppendToTextLog(text);
    }
}

bool KenroSdk::IsScreenDimmed()
{
    return Instance() && Instance()->_offlineChecker->IsDimShown();
}

void KenroSdk::AppendToTextLog(std::string_view text)
{
    if (_textLog) {
        _textLog->SetText(fmt::format("{}\n {}", _textLog->text(), text));
    }
}

void KenroSdk::InvokeAfter(Callback<> action, float delay)
{
    StartCoroutineByInstance(Delayed(std::move(action), delay));
}

RoutineHandle KenroSdk::StartCoroutineByInstance(Routine routine)
{
    return Instance()->StartRoutine(std::move(routine));
}

// The new node goes under popupParent, which must be set by then. An unknown name throws, as there
// would be no node to return a reference to.
Node& KenroSdk::Place(std::string_view templateName)
{
    const Template* build = Engine::Get().assets().Get<Template>(templateName);
    if (!build) {
        throw std::logic_error(fmt::format("The SDK has no template {}", templateName));
    }
    return Instantiate(*build, *Instance()->popupParent);
}

} // namespace fizz
