#include "Game/InGame/Bubbles/PurchaseBubble.h"

#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Label.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/InGame/Facilitys/FacilityBase.h"
#include "Game/Table/CharacterTables.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

constexpr float GaugeSeconds = 0.21f;

// A product's picture is the smallest, so it is enlarged, and raised clear of the cost.
constexpr float ProductIconScale = 1.4f;
constexpr Vec2 ProductIconPosition{0, 25};

// The picture of what a level that is not a product unlocks.
Sprite IconOf(const StageTableData& step)
{
    using namespace ResourcesLoader;
    switch (step.ContentType) {
    case StepContent::ObjectUpgrade:
        return LoadAtlasSprite(Atlas_UI_InGame, "UI_Icon_Ingame_ObjectUpgrade");
    case StepContent::Staff:
        return LoadAtlasSprite(Atlas_UI_Icon, GetTable<NPCTable>().GetData(step.ValueId1).NoticeIcon);
    case StepContent::NextStage:
        return LoadAtlasSprite(Atlas_UI_InGame, "UI_Icon_Ingame_GotoNext");
    default:
        return LoadGoodsSprite(GoodsType::Money);
    }
}

// A farm, a machine or a shelf shows its product; other facilities show none.
std::optional<Sprite> ProductIconOf(const FacilityBase& facility)
{
    switch (facility.facilityType) {
    case FacilityType::Farm:
    case FacilityType::Maker:
    case FacilityType::Display:
        return ResourcesLoader::LoadProductSprite(facility.stageData.ValueId1);
    default:
        return std::nullopt;
    }
}

} // namespace

void PurchaseBubble::Init(FacilityBase& facility)
{
    facility.purchaseBubble = this;
    SetPurchaseIcon(facility.stageData, ProductIconOf(facility));
    EmptyGauge();

    const BigInt remaining = UserData::Instance().userStageData.GetFacilityRemainCost(facility.StageLevel());
    SetGuageMaxCost(facility.stageData.UnlockCost);
    SetGuageRemainCost(remaining > 0 ? remaining : _maxCost);
    ShowAt(facility.PurchaseTransform());
}

void PurchaseBubble::InitForNextStage(Node& zone)
{
    EmptyGauge();
    SetPurchaseIcon({.ContentType = StepContent::NextStage}, std::nullopt);
    ShowAt(zone);
}

// A product icon that is not given leaves the picture as it was; a product's cost text is left as it was too.
void PurchaseBubble::SetPurchaseIcon(const StageTableData& step, std::optional<Sprite> productIcon)
{
    const int content = step.ContentType;
    const bool isProduct = content == StepContent::Product;
    if (const std::optional<Sprite> icon = isProduct ? productIcon : IconOf(step)) {
        bubbleIcon->sprite = *icon;
    }
    bubbleIcon->SetNativeSize();
    bubbleIcon->node().SetLocalScale(isProduct ? ProductIconScale : 1);
    bubbleIcon->rect().SetAnchoredPosition(isProduct ? ProductIconPosition : Vec2{0});
    costIcon->node().SetActive(isProduct || content == StepContent::ObjectUpgrade || content == StepContent::Staff);
    if (!isProduct) {
        costText->node().SetActive(content != StepContent::NextStage);
    }
}

// The gauge moves in whole percent.
void PurchaseBubble::SetGuageRemainCost(const BigInt& remainCost)
{
    costText->SetText(GameUtil::ConvertNumberToShort(remainCost));
    if (_maxCost > 0) {
        tween::Complete(*guageFill);
        const float paid = float(((_maxCost - remainCost) * 100 / _maxCost).ToInt()) / 100;
        tween::Fill(*guageFill, paid, GaugeSeconds);
    }
}

void PurchaseBubble::EmptyGauge()
{
    tween::Kill(*guageFill);
    guageFill->fillAmount = 0;
}

void PurchaseBubble::Kill(std::string_view poolKey)
{
    EmptyGauge();
    WorldBubble::Kill(poolKey);
}

} // namespace fizz
