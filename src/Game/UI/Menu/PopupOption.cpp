/*
 * Binds the panel's widgets to the user data and the sound manager once, then copies the language,
 * volume and buffs back into them at each showing. Language and volume take effect as soon as
 * their widget changes, while the goods form is read only when its button is pressed.
 */
#include "Game/UI/Menu/PopupOption.h"

#include "Engine/Base/Parse.h"
#include "Game/Core/SoundManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {

void PopupOption::InitializePopup()
{
    PopupBase::InitializePopup();
    setMoneyButton->AddListener(this, &PopupOption::SetGoods);
    addAllCostumeButton->AddListener(this, &PopupOption::AddAllCostumes);
    removeSaveDataButton->AddListener(this, UserData::RemoveUserData);
    // The dropdown counts from 0 and Language from 1, so entry 0 sets Language(1); ShowPopup
    // subtracts the 1 again.
    languageDropdown->onValueChanged.Connect(
        this, [](int order) { UserData::Instance().userSettingData.SetLanguage(Language(order + 1)); });
    bgmVolumeSlider->onValueChanged.Connect(this, [](float volume) { SoundManager::Instance()->SetBGMVolume(volume); });
}

void PopupOption::ShowPopup()
{
    PopupBase::ShowPopup();
    // Filling the widgets must not run the listeners wired in InitializePopup, which would set the
    // language and volume again.
    languageDropdown->SetValueWithoutNotify(int(UserData::Instance().userSettingData.UserLanguage()) - 1);
    bgmVolumeSlider->SetValueWithoutNotify(SoundManager::Instance()->BGMVolume());
    ShowBuff();
}

void PopupOption::SetGoods()
{
    const std::optional<GoodsType> goods = ParseEnum<GoodsType>(setGoodsDropDown->caption->text());
    const std::optional<int> number = ParseInt(setGoodsInputNumber->text());
    const std::string& rank = setGoodsInputRank->text();
    // Input that does not parse changes nothing. Only the first character of the rank is looked
    // at, and it must be a capital letter.
    if (!goods || !number || (!rank.empty() && (rank[0] < 'A' || rank[0] > 'Z'))) {
        return;
    }
    // The loop multiplies by 1000 for each letter from A up to the rank: 5 with B runs twice and
    // gives 5,000,000, and an empty rank leaves 5.
    BigInt amount = *number;
    for (char letter = 'A'; !rank.empty() && letter <= rank[0]; ++letter) {
        amount *= 1000;
    }
    UserData::Instance().SetGoods(*goods, amount);
}

void PopupOption::AddAllCostumes()
{
    UserCostumeData& record = UserData::Instance().userCostumeData;
    for (const CostumeTableData& row : GetTable<CostumeTable>().DataList()) {
        record.AddCostume(row.Index, 1, false);
    }
    // Saved once, after the whole table has been added.
    record.SaveCostumeData();
    OnClickClose();
}

void PopupOption::ShowBuff()
{
    const IdMap<int>& all = UserData::Instance().CurrentCostumeBuffs();
    // A sorted copy: the list comes out in order of buff number, and the erasing below leaves the
    // user's own map alone.
    std::map<int, int> buffs(all.begin(), all.end());
    std::erase_if(buffs,
                  [](const auto& buff) { return buff.first == int(BuffType::SalesRevenue) || buff.second <= 0; });
    buffElements.Resize(buffs.size());
    for (size_t i = 0; const auto& [buff, value] : buffs) {
        buffElements[i++].SetData(buff, value, 0, GradeType::None);
    }
}

} // namespace fizz
