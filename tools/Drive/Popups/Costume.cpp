/*
 * Registers an opener under the name of each costume popup, to be called later with the
 * PopupManager. Most go through the manager's own methods with fixed sample values, and two are
 * built directly by OpenUnopened. Popups about an owned costume first put one in the wardrobe
 * through Grant, so opening them changes the player's data.
 */
#include "Drive/Commands.h"
#include "Drive/Popups/Unopened.h"
#include "Game/Costume/LookBook/PopupCostumeTable.h"
#include "Game/Costume/PopupADCostume.h"
#include "Game/Costume/Templates/CostumeTemplates.h"
#include "Game/Costume/Wardrobe.h"
#include "Game/Table/ShopTables.h"
#include "Game/UI/Popup/PopupManager.h"

namespace fizz::drive {
namespace {

constexpr int RareBoxOffer = 11003;
constexpr int RareBox = 5003;
constexpr int SailorsCap = 51004;
constexpr int PirateHat = 51007;
constexpr int RareHeadCard = 45004;

CostumeUserData Grant(int costumeIndex, int level)
{
    int idNumber = 0;
    // The callback must run before AddCostume returns: it writes to a local, and the next line
    // needs the id. If no owned costume has that id, value() throws.
    Wardrobe::Record().AddCostume(costumeIndex, level, true, [&](int id) { idNumber = id; });
    return Wardrobe::FindOwned(idNumber).value();
}

} // namespace

void AddCostumePopups(Commands& commands)
{
    commands.popups["PopupGachaSelect"] = [](PopupManager& popups) {
        popups.ShowGachaSelectPopup(GetTable<ShopTable>().GetData(RareBoxOffer));
    };
    commands.popups["PopupGacha"] = [](PopupManager& popups) {
        popups.ShowGachaPopup(RareBox, 10, GoodsType::Dia, false);
    };
    commands.popups["PopupCostumeTable"] = [](PopupManager& popups) {
        // The look book is shown by its own method instead of the default ShowPopup.
        OpenUnopened<PopupCostumeTable>(popups, BuildLookBook, &PopupCostumeTable::ShowCostumeTablePopup);
    };
    commands.popups["PopupADCostume"] = [](PopupManager& popups) {
        OpenUnopened<PopupADCostume>(popups, BuildADCostumeBank);
    };
    commands.popups["PopupCostume"] = &PopupManager::ShowCostumePopup;
    commands.popups["PopupCostumeBuffInfo"] = &PopupManager::ShowCostumeBuffInfoPopup;
    commands.popups["PopupCostumeInfo"] = [](PopupManager& popups) {
        // The grant happens inside the lambda, so registering the popups leaves the wardrobe alone
        // and each opening makes its own call to AddCostume.
        popups.ShowCostumeInfoPopup(Grant(PirateHat, 2), false);
    };
    commands.popups["PopupCostumeEnhancement"] = [](PopupManager& popups) {
        popups.ShowCostumeEnhancementPopup(Grant(PirateHat, 2));
    };
    commands.popups["PopupCostumeLevelUp"] = [](PopupManager& popups) {
        popups.ShowCostumeLevelUpPopup(Grant(PirateHat, 2), 1);
    };
    commands.popups["PopupCostumeReset"] = [](PopupManager& popups) {
        popups.ShowCostumeResetPopup(Grant(SailorsCap, 4));
    };
    commands.popups["PopupCostumeWarning"] = [](PopupManager& popups) {
        popups.ShowCostumeEnhancementWarningPopup(RareHeadCard, 3, {});
    };
    commands.popups["PopupCombineCostume"] = [](PopupManager& popups) { popups.ShowCombineCostumePopup({}); };
    commands.popups["PopupCombineResult"] = [](PopupManager& popups) {
        // The two materials are one plain record passed twice and never enter the wardrobe. Only
        // the result, a level 1 costume, is granted.
        const CostumeUserData material{.costumeIndex = SailorsCap, .costumeLevel = 10};
        popups.ShowCostumeConbinePopup({material, material}, Grant(PirateHat, 1));
    };
}

} // namespace fizz::drive
