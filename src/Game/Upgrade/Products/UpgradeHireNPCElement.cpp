/*
 * Runs a hire row that offers a worker for a price or for an advertisement. HireManager holds the
 * running hires, and _isHired is the row's copy of their state, read in SetElement and updated by
 * Hire and OnTimeChanged. RefreshButtons draws the icons and both buttons from that copy, so the
 * flags have to be set before it is called. Both ways of hiring end in Hire, which passes the
 * manager a callback that reports the time left.
 */
#include "Game/Upgrade/Products/UpgradeHireNPCElement.h"

#include "Engine/Base/Format.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/InGame/HireManager.h"
#include "Game/InGame/StageObject.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Shop/TEMP_AD.h"
#include "Game/Table/CharacterTables.h"
#include "Game/Table/ProductTables.h"
#include "Game/Table/Tables.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/Upgrade/UpgradeWidgets.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

constexpr Color Grey{0.5f, 0.5f, 0.5f};
// The position here picks the icon in the strip, while IsHired uses the kind's own value as an
// index. Those values must therefore stay 0 and 1, or at() throws.
constexpr std::array Kinds{HireKind::Paid, HireKind::Advertisement}; // In the order of the strip.

HireManager& Hires()
{
    return *HireManager::Instance();
}

} // namespace

void HireIconElement::InitHireIconElement(Sprite bird)
{
    // Without a sprite the icon keeps the picture it already has.
    if (bird) {
        enableIcon->sprite = bird;
    }
}

void HireIconElement::Show(HireKind kind, bool isHired)
{
    // An advertisement's icon carries the ad sign until the hire and the timer during it. A paid
    // one shows neither, only the check mark once hired.
    const bool isAd = kind == HireKind::Advertisement;
    enableIcon->color = adsIcon->color = isHired ? Color::White() : Grey;
    checkIcon->node().SetActive(isHired);
    timerIcon->node().SetActive(isAd && isHired);
    adsIcon->node().SetActive(isAd && !isHired);
}

void UpgradeHireNPCElement::InitUpgradeHireNPCElement(int productIndex, int groupIndex, int npcIndex)
{
    _productIndex = productIndex;
    _groupIndex = groupIndex;
    _npcIndex = npcIndex;
    upgradeButton->AddListener(this, &UpgradeHireNPCElement::OnClickUpgrade);
    adsButton->AddListener(this, &UpgradeHireNPCElement::OnClickUpgrade_ADS);
    // A group without a price has no goods to follow, and its button is shown as not for sale.
    if (const ProductHireTableData* price = GetHirePrice(groupIndex)) {
        UserData::Instance().AddGoodsChangeCallback(price->BuyType, this, &UpgradeHireNPCElement::RefreshButtons);
    }
    StageObject::Current()->preparedStaffAddCallback.Connect(this, [this](const StageStaffData& staff) {
        // The stage reports every worker that arrives, so those of other kinds are passed over.
        if (staff.npcIndex == _npcIndex) {
            ShowHireCount(Hires().GetHireStaffCount(_productIndex));
        }
    });

    // A hire that is still running from before reports to this row.
    for (const HireKind kind : Kinds) {
        Hires().SetHireTimeActionDic(productIndex, int(kind), TimeCallback(kind));
    }
}

void UpgradeHireNPCElement::SetElement()
{
    const Sprite bird = Sprite::Named(GetTable<NPCTable>().GetHireNPCIcon(_npcIndex));
    if (bird) {
        iconImage->sprite = bird;
    }
    elementNameText->SetText(GameUtil::GetDes(titleIndex));
    ShowHireCount(Hires().GetHireStaffCount(_productIndex));

    // At least two places stay visible, one for each way of hiring: a group with one table row
    // shows 2, and a group with four shows 4, as far as the strip has icons.
    const size_t places = std::max(GetTable<ProductHireTable>().GetProductDataList(_groupIndex).size(), Kinds.size());
    for (size_t i = 0; i < hireIconList.size(); ++i) {
        hireIconList[i]->node().SetActive(i < places);
        hireIconList[i]->InitHireIconElement(bird);
        // Every place is first drawn as not hired. RefreshButtons then redraws the first two from
        // the flags, and any others stay grey.
        hireIconList[i]->Show(HireKind::Paid, false);
    }
    for (const HireKind kind : Kinds) {
        IsHired(kind) = Hires().IsHire(_productIndex, int(kind));
    }
    RefreshButtons();
}

void UpgradeHireNPCElement::RefreshButtons()
{
    // Money and time callbacks also come while the page is hidden. Nothing is lost by skipping
    // them, since SetElement reads the state again at the next showing.
    if (!IsRunning()) {
        return;
    }
    for (size_t i = 0; i < Kinds.size(); ++i) {
        // The strip must hold at least two icons, because at() throws for a missing one.
        hireIconList.at(i)->Show(Kinds[i], IsHired(Kinds[i]));
    }

    if (IsHired(HireKind::Paid)) {
        ShowRunning(*upgradeButton, HireKind::Paid);
    } else if (const ProductHireTableData* price = GetHirePrice(_groupIndex)) {
        ShowPrice(*upgradeButton, GameConfig::GetGoodsType(price->BuyType), price->BuyPrice, CommonButtonColor::YELLOW);
    } else {
        ShowNotForSale(*upgradeButton);
    }

    if (IsHired(HireKind::Advertisement)) {
        ShowRunning(*adsButton, HireKind::Advertisement);
    } else {
        // Colour, icon and text are all set again, as ShowRunning may have changed the button
        // during the last hire.
        adsButton->SetCommonColor(CommonButtonColor::ORANGE);
        adsButton->buttonIcon->node().SetActive(true);
        adsButton->buttonText->SetText("ADS");
    }
}

// The button shows the time left; a bird that has been hired for good has none, and the button keeps its text.
void UpgradeHireNPCElement::ShowRunning(CommonButton& button, HireKind kind) const
{
    const int seconds = int(Hires().RemainTime(_productIndex, int(kind)));
    ShowNotForSale(button, seconds > 0 ? GameUtil::ConvertTimeToUnit(seconds, false, 2) : button.buttonText->text());
}

void UpgradeHireNPCElement::ShowHireCount(int count)
{
    hireText->SetText(Format("X{0}", count));
    onHireCountChanged(count);
}

// The price is taken only once the bird has come.
void UpgradeHireNPCElement::OnClickUpgrade()
{
    UserData& user = UserData::Instance();
    const ProductHireTableData* price = GetHirePrice(_groupIndex);
    // The money is checked here because Hire does not look at it. Having exactly the price is
    // enough: 300 buys a hire that costs 300.
    if (IsHired(HireKind::Paid) || !price || user.GetGoods(price->BuyType) < price->BuyPrice) {
        return;
    }
    if (Hire(HireKind::Paid)) {
        user.AddGoods(price->BuyType, -price->BuyPrice);
    }
    ShowHireArrow(false);
}

void UpgradeHireNPCElement::OnClickUpgrade_ADS()
{
    if (!IsHired(HireKind::Advertisement)) {
        // The hire waits for the advertisement's callback, while the arrow goes out at once.
        TEMP_AD::ShowRewardAD(RecordBuffType::clerk_hire, RecordBuffType_Kenro::clerk_hire,
                              {this, [this] { Hire(HireKind::Advertisement); }});
        ShowHireArrow(false);
    }
}

bool UpgradeHireNPCElement::Hire(HireKind kind)
{
    // A refusal leaves flags, count and missions untouched, and tells OnClickUpgrade to take no
    // money.
    if (!Hires().HireStaff(_productIndex, GetHireSeconds(kind), int(kind), TimeCallback(kind))) {
        return false;
    }
    IsHired(kind) = true;
    RefreshButtons();
    ShowHireCount(Hires().GetHireStaffCount(_productIndex));
    // One hire is counted under the product and again under the worker, so a mission may name
    // either.
    MissionManager::CountMission(MissionCategoryType::UNIT_HIRE, _productIndex, 1);
    MissionManager::CountMission(MissionCategoryType::UNIT_HIRE, _npcIndex, 1);
    return true;
}

Callback<int> UpgradeHireNPCElement::TimeCallback(HireKind kind)
{
    // The kind is captured by value, because the callback is used long after this call has
    // returned.
    return {this, [this, kind](int secondsLeft) { OnTimeChanged(kind, secondsLeft); }};
}

void UpgradeHireNPCElement::OnTimeChanged(HireKind kind, int secondsLeft)
{
    IsHired(kind) = secondsLeft > 0;
    // The count is read again only when the time has run out; before that a report changes just
    // the time on the button. At 0 the flag is already false, so RefreshButtons offers the hire
    // again.
    if (secondsLeft <= 0) {
        ShowHireCount(Hires().GetHireStaffCount(_productIndex));
    }
    RefreshButtons();
}

void UpgradeHireNPCElement::ShowHireArrow(bool isShow)
{
    hireArrowImage->Show(isShow);
}

} // namespace fizz
