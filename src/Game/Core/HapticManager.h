#pragma once

#include "Game/Core/SceneSingleton.h"

namespace fizz {

// The game's vibration. Nothing happens while its switch is off, or in a scene without the manager.
class HapticManager : public SceneSingleton<HapticManager> {
public:
    // Switching off also ends a running buzz.
    static void SetHapticEnable(bool isEnable);

    // For a product that is stacked or taken.
    static void Vibrate_Pop();

    // A buzz for as long as money flows; none starts under an advertisement. Ask IsRepeating so as not to restart it.
    static void Vibrate_Count();
    static void IOSVibrateCount();
    static void CancelVibrate();
    static bool IsRepeating();

    static void Vibrate_Normal(int64_t milliseconds);
    static void Vibrate_Peek();
    static void Vibrate_Nope();

private:
    static bool IsOn();

    void Start() override;
    Routine ImpactProcess();

    bool _isEnable = true;
    bool _isRepeating = false;
};

} // namespace fizz
