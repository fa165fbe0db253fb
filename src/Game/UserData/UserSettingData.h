#pragma once

#include "Engine/Base/Signal.h"
#include "Game/Table/Enums.h"
#include "Game/UserData/RecordTypes.h"

namespace fizz {

// The player's options. Every change goes to the disk at once.
class UserSettingData {
public:
    bool IsSFXOn() const { return _isSFXOn; }
    bool IsBGMOn() const { return _isBGMOn; }
    bool IsHaptic() const { return _isHaptic; }
    bool IsAlarm() const { return _isAlarm; }
    Language UserLanguage() const { return _language; }

    // Handing the switches to the sound and the vibration is the caller's work, or ApplySwitches'.
    void SetSoundOn(bool isSFXOn, bool isBGMOn);
    void SetHaptic(bool isHaptic);
    void SetAlarm(bool isAlarm);
    void ApplySwitches() const;

    // Every text on screen follows the language through this event.
    void SetLanguage(Language language);
    template <class Owner, class F>
    void AddChangeLanguageEvent(Owner* owner, F handler, bool invoke = false)
    {
        const Callback<> callback = _onChangeLanguage.Connect(owner, std::move(handler));
        if (invoke) {
            callback();
        }
    }
    template <class F>
    void RemoveChangeLanguageEvent(const Object* owner, const F& handler)
    {
        _onChangeLanguage.Disconnect(owner, handler);
    }

    // The values of a first run: everything on, in the device's language.
    void InitSettings();
    // The language that the saved record gives, read ahead of the record by the same rule as its load: the boot's.
    static Language SavedLanguage();
    void SaveSettingData();
    void LoadSettingData();

private:
    friend class UserData;

    SavedFields Fields();
    void Numbers(NumberWalk& walk, const UserSettingData& copy);
    static struct Bounds LanguageBounds();
    void MendLanguage();
    void UseLanguage(Language language);

    bool _isSFXOn = false;
    bool _isBGMOn = false;
    bool _isHaptic = false;
    bool _isAlarm = false;
    Language _language = Language::None;
    Signal<> _onChangeLanguage;
};

} // namespace fizz
