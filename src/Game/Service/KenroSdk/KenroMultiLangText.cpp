/*
 * Picks a label's wording by the device's language and steps through the wordings on request.
 */
#include "Game/Service/KenroSdk/KenroMultiLangText.h"

#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Label.h"

namespace fizz {

void KenroMultiLangText::Start()
{
    if (const auto found = std::ranges::find(texts, DeviceLanguage(), &TextPair::language); found != texts.end()) {
        Show(size_t(found - texts.begin()));
    }
}

void KenroMultiLangText::NextText()
{
    if (!texts.empty()) {
        // Starts at the first text if none matched, and wraps round: of three, index 2 leads to 0.
        Show(_index ? (*_index + 1) % texts.size() : 0);
    }
}

void KenroMultiLangText::Show(size_t index)
{
    _index = index;
    node().Get<Label>()->SetText(texts[index].text);
}

} // namespace fizz
