/*
 * Keeps a time on a label in the player's language, by remembering the seconds and unit count of
 * the last Show and writing them again when the language changes.
 */
#include "Game/UI/Common/LocalizedTime.h"

#include "Engine/Widgets/Label.h"
#include "Game/Core/GameUtil.h"
#include "Game/UserData/UserData.h"

namespace fizz {

void LocalizedTime::Show(int seconds, int unitCount)
{
    _seconds = seconds;
    _unitCount = unitCount;
    // Show may run many times; the listener is added at the first alone.
    if (!std::exchange(_isSet, true)) {
        _label = node().Get<Label>();
        UserData::Instance().userSettingData.AddChangeLanguageEvent(this, &LocalizedTime::Refresh);
    }
    Write();
}

void LocalizedTime::Show(Label& label, int seconds, int unitCount)
{
    label.node().GetOrAdd<LocalizedTime>().Show(seconds, unitCount);
}

void LocalizedTime::Refresh()
{
    // If something else has written on the label since, its text is left alone.
    if (_label && _label->text() == _shown) {
        Write();
    }
}

void LocalizedTime::Write()
{
    _shown = GameUtil::ConvertTimeToUnit(_seconds, true, _unitCount);
    if (_label) {
        _label->SetText(_shown);
    }
}

} // namespace fizz
