#pragma once

#include "Engine/Scene/Component.h"

#include <string>

namespace fizz {

class Label;

// Keeps the label on its node showing a number of seconds with the unit letters of the player's language, and writes
// it again when the language changes. Whatever else is written on the label stays, until the next Show.
class LocalizedTime : public Component {
public:
    // The largest unit and those of the `unitCount` - 1 below it that are not 0, as GameUtil::ConvertTimeToUnit.
    void Show(int seconds, int unitCount);

    // The same through the label itself, which is given the component the first time.
    static void Show(Label& label, int seconds, int unitCount);

private:
    void Refresh();
    void Write();

    Ref<Label> _label;
    std::string _shown;
    int _seconds = 0;
    int _unitCount = 1;
    bool _isSet = false;
};

} // namespace fizz
