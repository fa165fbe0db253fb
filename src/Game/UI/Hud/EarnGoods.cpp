/*
 * Plays the flight of one reward icon. Init dresses the icon for its goods, picks a scattered
 * point and a target, and runs one tween sequence through both. When that ends, the node is hidden
 * and the caller's callback runs.
 */
#include "Game/UI/Hud/EarnGoods.h"

#include "Engine/Widgets/CanvasGroup.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Costume/Templates/CostumePieces.h"
#include "Game/UI/Hud/GoodsElement.h"
#include "Game/UI/Hud/UIManager.h"

namespace fizz {
namespace {

Sprite PictureOf(GoodsType goodsType)
{
    if (goodsType == GoodsType::Ads) {
        return ResourcesLoader::LoadADIcon();
    }
    return ResourcesLoader::LoadGoodsSprite(goodsType == GoodsType::None ? GoodsType::Money : goodsType);
}

// Few icons ever carry a costume, so one gets its tile only when it does. The icon must still be inactive.
void ShowCostumeSlot(Node& icon, bool isShown, int costumeIndex)
{
    constexpr float TileSize = 100;

    // The icon is used again for other rewards, so a tile built earlier is found here and hidden
    // when the next one is no costume.
    auto* slot = icon.GetInChildren<CostumeSlotElement>();
    if (isShown) {
        if (!slot) {
            slot = &BuildCostumeSlot(icon, "FlyingCostume", TileSize);
            slot->node().GetOrAdd<CanvasGroup>().blocksRaycasts = false;
        }
        slot->SetCostumeTableData(costumeIndex, 1);
    }
    if (slot) {
        slot->node().SetActive(isShown);
    }
}

// In the world.
Vec2 TargetOf(GoodsType goodsType)
{
    const UIManager& ui = *UIManager::Instance();
    Ref<Node> target;
    switch (goodsType) {
    case GoodsType::Ads:
        return {};
    case GoodsType::Dia:
        target = ui.gemElement->GoodsTransform();
        break;
    case GoodsType::Costume:
        target = ui.shopButtonTransform;
        break;
    case GoodsType::StarRating:
        target = ui.starProgressTransform;
        break;
    case GoodsType::DailyCount:
        target = ui.dailyMissionTransform;
        break;
    default:
        break;
    }
    // Goods without a case of their own, and a target that is empty, end at the money counter.
    return (target ? *target : ui.moneyElement->GoodsTransform()).Position();
}

} // namespace

// The flight is on the screen, so that a moving camera does not pull the icon off its way.
void EarnGoods::Init(GoodsType goodsType, int term, int idnumber, Callback<> reachCB, Ref<Node> customDestination)
{
    ShowCostumeSlot(node(), goodsType == GoodsType::Costume, idnumber);
    node().SetActive(true);
    goodsIcon->sprite = PictureOf(goodsType);

    Random& random = Engine::Get().cosmeticRandom();
    const Vec2 scattered = node().LocalPosition() + Vec2{random.Range(-spread, spread), random.Range(-spread, spread)};
    const Vec2 target = customDestination ? customDestination->Position() : TargetOf(goodsType);
    const auto arrive = [this, reachCB] {
        // The handle is cleared and the node hidden before the callback, so a callback that starts
        // this icon again is not undone.
        _currentSequence = {};
        node().SetActive(false);
        reachCB();
    };

    node().SetLocalScale(0.3f);
    // With the default times, an icon with term 3 scatters for 0.5 + 3 * 0.05 = 0.65 seconds and
    // lands after 1.65. The target is turned from world to parent space once, here, so the flight
    // does not follow a target that moves later.
    _currentSequence =
        tween::Sequence(*this)
            .Append(tween::LocalMove(node(), scattered, spreadTime + termTime * float(term)).SetEase(Ease::OutQuart))
            .Join(tween::Scale(node(), 1.f, spreadTime).SetEase(Ease::OutBack))
            .Append(
                tween::LocalMove(node(), node().Parent()->World().Inverse() * target, moveTime).SetEase(Ease::InQuad))
            .OnComplete({this, arrive});
}

} // namespace fizz
