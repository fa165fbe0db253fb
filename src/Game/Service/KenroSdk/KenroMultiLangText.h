#pragma once

#include "Engine/Base/SystemLanguage.h"
#include "Engine/Scene/Component.h"

namespace fizz {

// Gives the label on its node the wording for the device's language, if it has one. The SDK's popups show before the
// game's texts are loaded, so they carry their own.
class KenroMultiLangText : public Component {
public:
    struct TextPair {
        SystemLanguage language;
        std::string text;
    };

    std::vector<TextPair> texts;

    void NextText();

private:
    void Start() override;
    void Show(size_t index);

    std::optional<size_t> _index;
};

} // namespace fizz
