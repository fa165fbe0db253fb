#include "Game/UI/Common/LocalizedText.h"

#include "Engine/Widgets/Label.h"
#include "Game/Core/GameUtil.h"
#include "Game/Table/ConfigTables.h"
#include "Game/Table/Tables.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

UserSettingData& Settings()
{
    return UserData::Instance().userSettingData;
}

bool HasTexts()
{
    return Tables::Has<StringTable>();
}

bool IsLanguageKnown()
{
    return Tables::IsCreate() && Settings().UserLanguage() != Language::None;
}

} // namespace

void LocalizedText::SetText()
{
    if (index != 0) {
        Show(GameUtil::GetDes(index));
    }
}

void LocalizedText::SetText(int textId, Language language)
{
    if (textId != 0) {
        Show(GameUtil::GetDes(textId, language));
    }
}

// The text is there from the moment the label is built, so that a screen can be measured before it is shown.
void LocalizedText::OnAttached()
{
    _label = node().Get<Label>();
    if (HasTexts()) {
        SetText();
    }
}

// Not at the start alone: hiding the node ends the wait.
void LocalizedText::OnEnable()
{
    if (!_isSet) {
        StartRoutine(FollowLanguage());
    }
}

// Until the record is loaded, the text is in the language that the settings saved, or the system's: what the boot
// shows, such as the quit popup, must be read before then, and also when a notice stops the boot.
Routine LocalizedText::FollowLanguage()
{
    if (!IsLanguageKnown()) {
        if (!HasTexts()) {
            co_await WaitUntil(HasTexts);
        }
        SetText();
        co_await WaitUntil(IsLanguageKnown);
    }
    _isSet = true;
    Settings().AddChangeLanguageEvent(this, [this] { SetText(); }, true);
}

void LocalizedText::Show(std::string text)
{
    if (_label) {
        _label->SetText(std::move(text));
    }
}

} // namespace fizz
