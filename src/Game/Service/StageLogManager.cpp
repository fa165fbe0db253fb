/*
 * Sums up sales by product and stores the sums when the stage missions change. Init loads the
 * saved sums, subscribes to MissionManager and switches logging on; LogProduct adds to them while
 * it is on, and a later mission update saves them and traces a summary. Reset empties the sums in
 * memory and switches logging off until the next update.
 */
#include "Game/Service/StageLogManager.h"

#include "Engine/Base/Log.h"
#include "Game/Core/GameUtil.h"
#include "Game/Mission/CompositeMission.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Table/ProductTables.h"
#include "Game/UserData/GameManager.h"
#include "Game/UserData/RecordJson.h"

namespace fizz {
namespace {

constexpr const char* SaveKey = "UserStageLogData";

} // namespace

StageLogManager& StageLogManager::Instance()
{
    return Engine::Get().Shared<StageLogManager>();
}

void StageLogManager::Init()
{
    if (!std::exchange(_isInit, true)) {
        LoadStageLogData();
        MissionManager::Instance()->onUpdateStageMissionList.Connect(this, &StageLogManager::OnUpdateStageMissionList);
        // Called directly so that _isStageLog turns true at once; LogProduct ignores sales until
        // then.
        OnUpdateStageMissionList();
    }
    if (const auto top = MissionManager::Instance()->StageTopMission()) {
        top->onCompleteMission.ConnectOnce(this, &StageLogManager::OnUpdateStageMissionList);
    }
}

void StageLogManager::Reset()
{
    if (const auto top = MissionManager::Instance()->StageTopMission()) {
        top->onCompleteMission.Disconnect(this);
    }
    _isStageLog = false;
    _productLogData.clear();
}

void StageLogManager::LogProduct(int productIndex, int productCount, const BigInt& productSalesAmount)
{
    if (_isStageLog) {
        // The first sale of a product creates its entry with zero counts, so adding works without
        // a separate start.
        ProductLogData& sold = _productLogData[productIndex];
        sold.productIndex = productIndex;
        sold.productCount += productCount;
        sold.productSalesAmount += productSalesAmount;
    }
}

void StageLogManager::OnUpdateStageMissionList()
{
    if (std::exchange(_isStageLog, true)) {
        SaveStageLogData();
        log::Trace("{}", Summary());
    }
}

std::string StageLogManager::Summary() const
{
    // A double, so that the share is not cut by integer division: two sales out of three give 67%,
    // where whole numbers would give 66.
    double total = 0;
    for (const auto& [product, sold] : _productLogData) {
        total += sold.productCount;
    }
    std::string lines;
    for (const auto& [product, sold] : _productLogData) {
        lines += fmt::format("{}: {} for {} ({:.0f}%)\n",
                             GameUtil::GetDes(GetTable<ProductTable>().GetProductNameIndex(product)), sold.productCount,
                             sold.productSalesAmount, total > 0 ? 100 * sold.productCount / total : 0);
    }
    return lines;
}

void StageLogManager::LoadStageLogData()
{
    try {
        _productLogData = FromJson<IdMap<ProductLogData>>(Json::Parse(GameManager::LoadPlayerPrefs(SaveKey)));
    } catch (const JsonError&) {
        // Unreadable text is overwritten with the sums now in memory, so that the next load finds
        // valid JSON.
        SaveStageLogData();
    }
}

void StageLogManager::SaveStageLogData() const
{
    GameManager::SavePlayerPrefs(SaveKey, ToJson(_productLogData).ToString());
}

} // namespace fizz
