#include "Game/UserData/UserSettingData.h"

#include "Game/Core/GameConfig.h"
#include "Game/Core/HapticManager.h"
#include "Game/Core/SoundManager.h"
#include "Game/UserData/GameManager.h"
#include "Game/UserData/SavedFields.h"
#include "Game/UserData/SavedNumbers.h"

namespace fizz {

SavedFields UserSettingData::Fields()
{
    SavedFields fields("UserSetting");
    // Each option is one of its own: one that cannot be read takes the good copy's, or its first value.
    fields.AddAlone(_isSFXOn, "isSFXOn", {1, "isSFXOn"}, true);
    fields.AddAlone(_isBGMOn, "isBGMOn", {2, "isBGMOn"}, true);
    fields.AddAlone(_isHaptic, "isHaptic", {3, "isHaptic"}, true);
    fields.AddAlone(_isAlarm, "isAlarm", {4, "isAlarm"}, true);
    fields.AddAlone(_language, "userlanguage", {5, "language"}, GameConfig::GetSystemLanguage());
    fields.AddCopy(_isSFXOn, "IsSFXOn");
    fields.AddCopy(_isBGMOn, "IsBGMOn");
    fields.AddCopy(_isHaptic, "IsHaptic");
    fields.AddCopy(_isAlarm, "IsAlarm");
    fields.AddCopy(_language, "UserLanguage");
    return fields;
}

// One of ours; else the device's.
Bounds UserSettingData::LanguageBounds()
{
    const auto usable = [](const BigInt& value) { return int(GameConfig::GetUsableLanguage(Language(value.ToInt()))); };
    return {[=](const BigInt& value) { return value == usable(value); },
            [=](const BigInt& value) { return BigInt(usable(value)); }};
}

void UserSettingData::Numbers(NumberWalk& walk, const UserSettingData& copy)
{
    int language = int(_language);
    walk.Add("the language", language, int(copy._language), LanguageBounds());
    _language = Language(language);
}

// As the record's load reads it, and then its mend, with the good copy's over the save's own where it has one.
Language UserSettingData::SavedLanguage()
{
    UserSettingData saved;
    if (!saved.Fields().Peek()) {
        return GameConfig::GetSystemLanguage();
    }
    UserSettingData copy;
    copy._language = saved._language;
    copy.Fields().LoadGoodCopy();
    return Language(LanguageBounds().Mended(int(saved._language), int(copy._language)).ToInt());
}

void UserSettingData::SaveSettingData()
{
    Fields().Save();
    GameManager::ForceSave();
}

void UserSettingData::LoadSettingData()
{
    // A language that is none of ours is mended with the rest of the record, and then used.
    if (Fields().Load()) {
        ApplySwitches();
    } else {
        InitSettings();
    }
}

void UserSettingData::InitSettings()
{
    _isSFXOn = true;
    _isBGMOn = true;
    _isHaptic = true;
    _isAlarm = true;
    UseLanguage(GameConfig::GetSystemLanguage());
    SaveSettingData();
}

void UserSettingData::MendLanguage()
{
    UseLanguage(GameConfig::GetUsableLanguage(_language));
}

void UserSettingData::UseLanguage(Language language)
{
    _language = language;
    GameConfig::TypesetIn(language);
}

void UserSettingData::ApplySwitches() const
{
    if (const Ref<SoundManager> sound = SoundManager::Instance()) {
        sound->SetBGMEnable(_isBGMOn);
        sound->SetSFXEnable(_isSFXOn);
    }
    HapticManager::SetHapticEnable(_isHaptic);
}

void UserSettingData::SetSoundOn(bool isSFXOn, bool isBGMOn)
{
    _isSFXOn = isSFXOn;
    _isBGMOn = isBGMOn;
    SaveSettingData();
}

void UserSettingData::SetHaptic(bool isHaptic)
{
    _isHaptic = isHaptic;
    SaveSettingData();
}

void UserSettingData::SetAlarm(bool isAlarm)
{
    _isAlarm = isAlarm;
    SaveSettingData();
}

void UserSettingData::SetLanguage(Language language)
{
    UseLanguage(language);
    _onChangeLanguage();
    SaveSettingData();
}

} // namespace fizz
