#pragma once

#include "Engine/Base/Signal.h"
#include "Game/Service/KenroSdk/KenroPopup.h"

namespace fizz {

class Button;

// A message with one button.
class KenroSimplePopup : public KenroPopup {
public:
    Signal<> OnClickOK;
    Ref<Button> okButton;

    // Shows the template of that name, and ends when its button has been pressed.
    static Routine ShowFromResourceTask(std::string resourcePath);

    void Show();
    bool CloseByBackKey() override;

private:
    void Close();
};

} // namespace fizz
