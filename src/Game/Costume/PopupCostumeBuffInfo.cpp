/*
 * Refills the popup on each showing: first the fixed labels of buffTexts, then one pooled row, in
 * the order of the enum, for each other buff whose total is at least 1.
 */
#include "Game/Costume/PopupCostumeBuffInfo.h"

#include "Game/UserData/UserData.h"

namespace fizz {

void PopupCostumeBuffInfo::ShowPopup()
{
    PopupBase::ShowPopup();
    UserData& user = UserData::Instance();
    for (const auto& [buff, text] : buffTexts) {
        const int total = user.GetBuff(buff);
        text->SetText(total >= 1 ? std::to_string(total) : "1%");
    }

    std::vector<BuffType> others;
    std::ranges::copy_if(EnumValues<BuffType>(), std::back_inserter(others),
                         [&](BuffType buff) { return !buffTexts.contains(buff) && user.GetBuff(buff) >= 1; });
    std::ranges::sort(others);
    // With no other buff the list shrinks to zero rows.
    buffElements.Resize(others.size());
    for (size_t i = 0; i < others.size(); ++i) {
        buffElements[i].SetData(int(others[i]), user.GetBuff(others[i]), 0, GradeType::None);
    }
}

} // namespace fizz
