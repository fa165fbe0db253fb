/*
 * Opens the costume and gacha screens, each held by the manager as a field. A Show method passes
 * AddPopup the popup and a closure that fills and shows it, so the filling happens when the popup
 * opens and not necessarily during the call. The remaining methods act on the wardrobe and the
 * combine screen directly, without AddPopup.
 */
#include "Game/UI/Popup/PopupManager.h"

#include "Game/Costume/PopupCombineCostume.h"
#include "Game/Costume/PopupCostume.h"
#include "Game/Costume/PopupCostumeBuffInfo.h"
#include "Game/Costume/PopupCostumeEnhancement.h"
#include "Game/Costume/PopupCostumeInfo.h"
#include "Game/Costume/PopupCostumeReset.h"
#include "Game/Costume/PopupCostumeResult.h"
#include "Game/Costume/PopupGacha.h"
#include "Game/Costume/PopupGachaSelect.h"
#include "Game/UI/Hud/UIManager.h"

namespace fizz {

void PopupManager::ShowGachaSelectPopup(const ShopTableData& data)
{
    // The capture copies the row itself, not the reference, so the closure does not depend on the
    // caller's object. The closures below treat their reference parameters the same way.
    AddPopup(*popupGachaSelect, [=, this] { popupGachaSelect->ShowPopup(data); }, true);
}

void PopupManager::ShowGachaPopup(int gachaIndex, int gachaCount, GoodsType ticketType, bool isAD, int ticketsPerDraw)
{
    const auto show = [=, this] { popupGacha->ShowPopup(gachaIndex, gachaCount, ticketType, isAD, ticketsPerDraw); };
    AddPopup(*popupGacha, show, true);
}

void PopupManager::ShowCostumePopup()
{
    // Like the shop, the wardrobe keeps the money and gems above it: the popups that it opens spend them.
    const auto show = [this] {
        popupCostume->ShowCostumePopup();
        // Part of the closure, so that the goods rise when the wardrobe is shown and not when it
        // is merely asked for.
        UIManager::Instance()->SetGoodsToFront(true);
    };
    AddPopup(*popupCostume, show, false);
}

void PopupManager::ShowCombineCostumePopup(Callback<> closecb)
{
    AddPopup(*popupCombineCostume, [=, this] { popupCombineCostume->ShowCombinePopup(closecb); }, true);
}

void PopupManager::ShowCostumeInfoPopup(const CostumeTableData& row)
{
    AddPopup(*popupCostumeInfo, [=, this] { popupCostumeInfo->ShowCostumeInfoPopup(row); }, true);
}

// Takes a costume from the user's data, where the overload above takes a row of the costume table;
// both fill the same popup.
void PopupManager::ShowCostumeInfoPopup(const CostumeUserData& costume, bool isEquiped)
{
    AddPopup(*popupCostumeInfo, [=, this] { popupCostumeInfo->ShowCostumeInfoPopup(costume, isEquiped); }, true);
}

void PopupManager::ShowCostumeBuffInfoPopup()
{
    AddPopup(*popupCostumeBuffInfo, [this] { popupCostumeBuffInfo->ShowPopup(); }, true);
}

void PopupManager::ShowCostumeEnhancementPopup(const CostumeUserData& costume)
{
    AddPopup(
        *popupCostumeEnhancement, [=, this] { popupCostumeEnhancement->ShowCostumeEnhancementPopup(costume); }, true);
}

void PopupManager::ShowCostumeLevelUpPopup(const CostumeUserData& costume, int addlv)
{
    AddPopup(*popupCostumeLevelUp, [=, this] { popupCostumeLevelUp->ShowCostumeLevelUpPopup(costume, addlv); }, true);
}

void PopupManager::ShowCostumeConbinePopup(const std::vector<CostumeUserData>& materials,
                                           const CostumeUserData& costume)
{
    // The resulting costume goes first and the materials second, the reverse of this method's own
    // parameters. The closure keeps its own copy of the whole vector.
    AddPopup(*popupCombineResult, [=, this] { popupCombineResult->ShowCostumeLevelUpPopup(costume, materials); }, true);
}

void PopupManager::ShowCostumeEnhancementWarningPopup(int cardidx, int quentity, Callback<bool> onCombineCB)
{
    AddPopup(
        *popupCombineWarning, [=, this] { popupCombineWarning->ShowWarningPopup(cardidx, quentity, onCombineCB); },
        true);
}

void PopupManager::ShowCostumeResetPopup(const CostumeUserData& costume)
{
    AddPopup(*popupCostumeReset, [=, this] { popupCostumeReset->ShowCostumeResetPopup(costume); }, true);
    // This runs as soon as AddPopup returns, not from within the closure as for the wardrobe.
    UIManager::Instance()->SetGoodsToFront(true);
}

void PopupManager::CloseCostumePopup()
{
    // In PopupBase, ClosePopup is the immediate close: unlike OnClickClose it plays no sound or
    // closing clip and asks neither blockClose nor the phase.
    popupCostume->ClosePopup();
}

void PopupManager::CloseCombineCostumePopup()
{
    popupCombineCostume->ClosePopup();
}

bool PopupManager::IsCloseCombineCostumePopup() const
{
    // True for as long as the combine popup is on screen. That includes its closing clip, because
    // the node stays active until ClosePopup hides it.
    return popupCombineCostume->node().IsActive();
}

void PopupManager::UpdateCostumePopup()
{
    // Refills the inventory in place, without opening the wardrobe or going through AddPopup.
    popupCostume->SetInventoryData();
}

void PopupManager::InitUserPopups()
{
    popupCostume->InitCostumeData();
}

} // namespace fizz
