/*
 * Passes the game's vibration requests to the platform as long as the manager exists and its
 * switch is on. Single buzzes end by themselves, while the two counting ones run on until
 * CancelVibrate, so whoever starts one must also end it.
 */
#include "Game/Core/HapticManager.h"

#include "Game/Shop/TEMP_AD.h"
#include "Platform/Vibration.h"

namespace fizz {
namespace {

constexpr int64_t PopMilliseconds = 10;
constexpr ImpactStyle IosCountStyle = ImpactStyle::Light;
constexpr float ImpactInterval = 0.1f;

} // namespace

void HapticManager::Start()
{
    Vibration::Instance()->Initialize();
}

bool HapticManager::IsOn()
{
    return Instance() && Instance()->_isEnable;
}

bool HapticManager::IsRepeating()
{
    return Instance() && Instance()->_isRepeating;
}

void HapticManager::SetHapticEnable(bool isEnable)
{
    // The running buzz is cancelled before the switch goes off, because CancelVibrate does nothing
    // once IsOn is false.
    if (!isEnable) {
        CancelVibrate();
    }
    if (Instance()) {
        Instance()->_isEnable = isEnable;
    }
}

void HapticManager::Vibrate_Pop()
{
    Vibrate_Normal(PopMilliseconds);
}

void HapticManager::Vibrate_Count()
{
    if (IsOn() && !TEMP_AD::IsPlaying()) {
        // Stays set until CancelVibrate, as the pattern repeats from its start and reports no end.
        Instance()->_isRepeating = true;
        Vibration::Instance()->VibratePattern({10, 5, 10}, 0);
    }
}

void HapticManager::IOSVibrateCount()
{
    if (IsOn()) {
        Instance()->StartRoutine(Instance()->ImpactProcess());
    }
}

Routine HapticManager::ImpactProcess()
{
    // Has no exit of its own: StopAllRoutines in CancelVibrate ends it.
    while (true) {
        Vibration::Instance()->Impact(IosCountStyle);
        co_await WaitSeconds(ImpactInterval);
    }
}

void HapticManager::CancelVibrate()
{
    if (IsOn()) {
        Instance()->_isRepeating = false;
        Vibration::Instance()->Cancel();
        // This ends every routine of the manager, so one added here later would stop with the
        // buzz.
        Instance()->StopAllRoutines();
    }
}

void HapticManager::Vibrate_Normal(int64_t milliseconds)
{
    if (IsOn()) {
        Vibration::Instance()->Vibrate(milliseconds);
    }
}

void HapticManager::Vibrate_Peek()
{
    if (IsOn()) {
        Vibration::Instance()->Peek();
    }
}

void HapticManager::Vibrate_Nope()
{
    if (IsOn()) {
        Vibration::Instance()->Nope();
    }
}

} // namespace fizz
