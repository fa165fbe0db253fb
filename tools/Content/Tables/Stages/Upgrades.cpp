/*
 * Turns a stage's upgrade list and its clear reward into rows of the stage's draft. ReadUpgrades
 * writes one row for each upgrade, and TargetOf resolves the product that it names to a product or
 * worker id. ReadClearReward writes the row of the stage itself.
 */
#include "Content/Tables/Stages/StageFile.h"
#include "Game/Table/CostumeTables.h"
#include "Game/Table/StageTables.h"
#include "Game/Table/UpgradeTables.h"

namespace fizz::content {
namespace {

// An upgrade names its target by a product: the product itself, or its worker.
int TargetOf(const StageFile& stage, const Entry& upgrade, BuffType buff)
{
    using enum BuffType;
    const Entry name = upgrade["of"];
    if (!name) {
        return 0;
    }
    const StageFile::Product& product = stage.ProductNamed(name.Text(), name);
    const bool isForStocker = buff == IndividualStockerStack || buff == IndividualStockerSpeed;
    const bool isForChef = buff == IndividualChefStack || buff == IndividualChefSpeed;
    if (!isForStocker && !isForChef) {
        return product.row.Index;
    }
    const int worker = isForChef ? product.row.MakeNpc : product.row.DisplayNpc;
    // Zero already stands for an upgrade that names no product, so a missing worker must fail here
    // rather than pass its 0 on.
    if (worker == 0) {
        name.Fail("{} has no {}", product.name, isForChef ? "chef" : "stocker");
    }
    return worker;
}

} // namespace

void ReadUpgrades(StageFile& stage)
{
    // The index follows the order in the file: stage 3 gets 301, 302 and so on. An entry put in
    // the middle renumbers those after it, and 100 entries fit before the next stage's numbers
    // begin.
    for (int index = stage.id * 100; const Entry& upgrade : stage.file["upgrades"].Items()) {
        const auto buff = upgrade["buff"].Enum<BuffType>();
        stage.draft.Add<StageManagementUpgradeTable>({.Index = ++index,
                                                      .StageIndex = stage.id,
                                                      .BuffIndex = int(buff),
                                                      .BuffValue = upgrade["value"].Integer(),
                                                      .BuyType = int(GoodsType::Money),
                                                      .BuyPrice = upgrade["cost"].Amount(),
                                                      .TargetIndex = TargetOf(stage, upgrade, buff)},
                                                     upgrade.Where());
    }
}

void ReadClearReward(StageFile& stage)
{
    // The stage's own reward wins over its theme's. A costume becomes type 1 with a value of 1,
    // goods become type 0 with the stated count.
    const Entry reward = stage.file["clearReward"].Or(stage.theme["clearReward"]);
    const bool isCostume = bool(reward["costume"]);
    stage.draft.Add<StageListTable>(
        {.Index = stage.id,
         .ThemaIndex = ThemaOf(stage.id),
         .StageTableIndex = std::to_string(stage.id),
         .StageIcon = "Theme_" + stage.theme.Key(),
         .StageRewardType = isCostume ? 1 : 0,
         .StageRewardID = isCostume ? reward["costume"].Integer() : int(reward["goods"].Enum<GoodsType>()),
         .StageRewardValue = isCostume ? 1 : reward["count"].Integer()},
        reward.Where());
}

} // namespace fizz::content
