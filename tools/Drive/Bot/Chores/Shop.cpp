/*
 * Looks after costumes, draws and manager upgrades by tapping through the game's own popups. Most
 * chores here are errands: Errand::Do spaces out the attempts, and Run first checks the saved data
 * and the HUD button, then follows a chain of popups in which a missing one stops the rest.
 * Combining, enhancing and drawing feed one another: a combine mission without a pair makes
 * enhancing due, and if no costume can be enhanced either, it makes a draw for gems due.
 */
#include "Drive/Bot/Bot.h"
#include "Drive/Bot/Chores/Missions.h"
#include "Engine/Widgets/Button.h"
#include "Game/Costume/Enhancement.h"
#include "Game/Costume/PopupCombineCostume.h"
#include "Game/Costume/PopupCostume.h"
#include "Game/Costume/PopupCostumeEnhancement.h"
#include "Game/Costume/PopupCostumeInfo.h"
#include "Game/Costume/PopupCostumeResult.h"
#include "Game/Costume/PopupGacha.h"
#include "Game/Costume/PopupGachaSelect.h"
#include "Game/Costume/Wardrobe.h"
#include "Game/Shop/Rewards/PopupOfflineReward.h"
#include "Game/Shop/Roulette/PopupRoulette.h"
#include "Game/Shop/Screen/PopupShop.h"
#include "Game/Table/GachaTables.h"
#include "Game/Table/UpgradeTables.h"
#include "Game/UI/Buttons/HUDButton.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Common/SelectedButton.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/Upgrade/Management/UpgradeManagerElement.h"
#include "Game/Upgrade/UpgradeRules.h"
#include "Game/UserData/UserData.h"

#include <algorithm>

namespace fizz::drive {
namespace {

using enum MissionCategoryType;

constexpr double ShowSeconds = 10; // The longest that a reveal or a celebration takes.

bool IsOpen(const HUDButton& button)
{
    return button.node().IsActiveInHierarchy() && !button.IsLock();
}

bool Has(int goods, const BigInt& amount)
{
    return UserData::Instance().GetGoods(goods) >= amount;
}

Ref<PopupShop> OpenShop(Bot& bot)
{
    return bot.OpenPopup<PopupShop>(Ref<Node>(UIManager::Instance()->shopManagementButton->node()));
}

// Accepts a mission whose condition value is 0 as well as one that names a particular slot.
bool IsAskedOfAnySlot(MissionCategoryType category)
{
    return IsAskedFor(category, 0) ||
           std::ranges::any_of(Wardrobe::Slots, [&](CostumeType slot) { return IsAskedFor(category, int(slot)); });
}

std::vector<CostumeUserData> OwnedCostumes()
{
    // The list holds copies, so sorting it leaves the saved inventory as it is.
    std::vector<CostumeUserData> all;
    for (const auto& [id, costume] : Wardrobe::Record().costumeInventoryData) {
        all.push_back(costume);
    }
    return all;
}

// The furthest of those that can gain a level without using up one that is ready to be combined.
std::optional<CostumeUserData> CostumeToEnhance()
{
    std::vector<CostumeUserData> owned = OwnedCostumes();
    // Highest level first; the stable sort keeps inventory order among equals, so repeated calls
    // on the same data choose the same costume.
    std::ranges::stable_sort(owned, std::greater(), &CostumeUserData::costumeLevel);
    for (const CostumeUserData& costume : owned) {
        // Skips costumes that have no upgrade type or are already at their highest level.
        if (Wardrobe::RowOf(costume.costumeIndex).UpgradeType == 0 ||
            Wardrobe::Record().IsCostumeMaxLevel(costume.idNumber)) {
            continue;
        }
        Enhancement enhancement(costume);
        const auto isWasted = [&](const CostumeUserData& spare) {
            return enhancement.IsMaterialSelected(spare.idNumber) && Wardrobe::CanCombine(spare);
        };
        // AutoSelect has to run first, because isWasted asks which materials it selected. If one
        // of them could itself be combined, this costume is passed over and the next is tried.
        if (enhancement.AutoSelect() && std::ranges::none_of(enhancement.Materials(), isWasted)) {
            return costume;
        }
    }
    return std::nullopt;
}

// Two of one slot and grade, or none.
std::vector<CostumeUserData> PairToCombine()
{
    // Groups by slot and grade and stops at the first group to reach two. If the ready costumes
    // are (slot 1, grade 2), (slot 3, grade 2), (slot 1, grade 2), the first and third are
    // returned.
    std::map<std::pair<CostumeType, GradeType>, std::vector<CostumeUserData>> ready;
    for (const CostumeUserData& costume : OwnedCostumes()) {
        if (Wardrobe::CanCombine(costume)) {
            const CostumeTableData& row = Wardrobe::RowOf(costume.costumeIndex);
            auto& alike = ready[{row.Type, row.Grade}];
            alike.push_back(costume);
            if (alike.size() == 2) {
                return alike;
            }
        }
    }
    return {};
}

// Turns a wardrobe screen to the costume's slot, and finds its tile.
template <class Screen>
Ref<Node> FindTile(Bot& bot, const Ref<Screen>& screen, const CostumeUserData& costume)
{
    const CostumeType slot = Wardrobe::RowOf(costume.costumeIndex).Type;
    // The screen is tested before it is used, and the slot's button is tapped only when another
    // slot is showing. A failed tap gives null, as the tiles would then belong to the wrong slot.
    if (!screen ||
        (screen->categoryButtons.current != slot && !bot.Tap(screen->categoryButtons.buttons.at(slot)->node()))) {
        return nullptr;
    }
    for (const Ref<CostumeSlotElement>& tile : screen->costumeInventoryElements) {
        // Matches by idNumber, since costumeIndex only leads to the table row and would not tell
        // two copies of one costume apart.
        if (tile->IDNumber() == costume.idNumber) {
            return tile->slotButton->node();
        }
    }
    return nullptr;
}

Ref<PopupCostume> OpenWardrobe(Bot& bot)
{
    return bot.OpenPopup<PopupCostume>(Ref<Node>(UIManager::Instance()->costumesButton->node()));
}

Ref<PopupCostumeInfo> OpenDetail(Bot& bot, const CostumeUserData& costume)
{
    // Runs from the inside out: the wardrobe opens first, then the tile is found in it, then the
    // tile opens the detail.
    return bot.OpenPopup<PopupCostumeInfo>(FindTile(bot, OpenWardrobe(bot), costume));
}

void WatchResult(Bot& bot, const Ref<PopupCostumeResult>& result)
{
    // Progress counts only once blockClose has cleared. A null result, from a popup that did not
    // open, is passed over.
    if (result && bot.WaitUntil([&] { return !result->blockClose; }, ShowSeconds)) {
        bot.NoteProgress();
    }
}

// A chore that looks only every few seconds whether it is due, so that one which fails does not hold up the mart.
class Errand : public Chore {
public:
    using Chore::Chore;

    bool Do(Bot& bot) final
    {
        if (bot.Time() < _nextLook) {
            return false;
        }
        const bool wasDue = Run(bot);
        // The gap is counted from the end of Run, whatever it returned. A Run that starts at 20
        // and takes 8 seconds is followed by the next look at 31 or later.
        _nextLook = bot.Time() + 3;
        return wasDue;
    }

private:
    // Returns whether the errand was due, not whether it succeeded; the overrides return true even
    // when a popup fails to open.
    virtual bool Run(Bot& bot) = 0;

    double _nextLook = 0;
};

// Uses every ticket, and spends gems on the cheapest box while a mission needs a draw or more costumes.
class DrawCostume : public Errand {
public:
    DrawCostume() : Errand("drawing a costume") {}

private:
    static bool IsNeeded()
    {
        const bool needsPair = IsAskedOfAnySlot(COSTUME_COMBINE) && PairToCombine().empty();
        // A mission for draws is reason enough. The costume missions justify a draw only when no
        // owned costume can be enhanced.
        return IsAskedFor(GACHA_TRY, 0) || ((needsPair || IsAskedOfAnySlot(COSTUME_UPGRADE)) && !CostumeToEnhance());
    }

    // The shop row to draw from, or 0.
    static int ChooseBox()
    {
        int forGems = 0;
        for (const ShopTableData& row : GetTable<ShopTable>().DataList()) {
            if (row.PriceType != ShopPriceType::Ticket && row.PriceType != ShopPriceType::Ticket2) {
                continue;
            }
            // A ticket in hand wins at once, whether or not a mission needs the draw.
            if (Has(row.PriceItem, row.PriceValue)) {
                return row.Index;
            }
            // Remembers the first Ticket row whose box the gems can pay for, while the loop goes
            // on looking for a ticket. If gems cover row 1 and a ticket for row 2 is held, the
            // answer is 2; without that ticket it is 1, and only if IsNeeded agrees.
            if (forGems == 0 && row.PriceType == ShopPriceType::Ticket &&
                Has(int(GoodsType::Dia), GetTable<GachaTable>().GetData(row.ItemId).Price)) {
                forGems = row.Index;
            }
        }
        return forGems != 0 && IsNeeded() ? forGems : 0;
    }

    bool Run(Bot& bot) override
    {
        const int box = IsOpen(*UIManager::Instance()->shopManagementButton) ? ChooseBox() : 0;
        if (box == 0) {
            return false;
        }
        const Ref<PopupShop> shop = OpenShop(bot);
        // The tile is found by its node name, which is built from the row index: box 3 is looked
        // up as "Item3". Each later step runs only if the one before it gave something.
        const Ref<Node> tile = shop ? shop->node().Find(fmt::format("Item{}", box)) : nullptr;
        const auto offer = tile ? bot.OpenPopup<PopupGachaSelect>(Ref<Node>(tile->Find("Buy"))) : nullptr;
        const auto draw = offer ? bot.OpenPopup<PopupGacha>(Ref<Node>(offer->buyButton->node())) : nullptr;
        // The end button shows up when the reveal is over. If that takes longer than ShowSeconds,
        // the popup stays open and FinishOwnPopup can end it later.
        if (draw && bot.WaitUntil([&] { return draw->endButton->node().IsActiveInHierarchy(); }, ShowSeconds)) {
            bot.NoteProgress();
            bot.Tap(draw->endButton->node());
        }
        return true;
    }
};

// What a player ends by a button of its own, for which neither the close button nor the dim stands in: the earnings of
// an absence, the roulette's card of what it paid, and the last of a draw.
class FinishOwnPopup : public Chore {
public:
    FinishOwnPopup() : Chore("finishing a popup by its own button") {}

    bool Do(Bot& bot) override
    {
        // Returns the result of the tap, so unlike the errands it reports false when the tap
        // fails.
        if (const PopupOfflineReward* earnings = Bot::TopPopup<PopupOfflineReward>()) {
            return bot.Tap(earnings->rewardButton->node());
        }
        // While the roulette has no reward card showing, there is nothing to finish and the check
        // falls through.
        if (const PopupRoulette* roulette = Bot::TopPopup<PopupRoulette>();
            roulette && roulette->reward->IsActiveInHierarchy()) {
            return bot.Tap(roulette->rewardDimButton->node());
        }
        if (const PopupGacha* draw = Bot::TopPopup<PopupGacha>();
            draw && draw->endButton->node().IsActiveInHierarchy()) {
            return bot.Tap(draw->endButton->node());
        }
        return false;
    }
};

class EnhanceCostume : public Errand {
public:
    EnhanceCostume() : Errand("enhancing a costume") {}

private:
    bool Run(Bot& bot) override
    {
        const bool isNeeded =
            IsAskedOfAnySlot(COSTUME_UPGRADE) || (IsAskedOfAnySlot(COSTUME_COMBINE) && PairToCombine().empty());
        const auto costume = isNeeded ? CostumeToEnhance() : std::nullopt;
        if (!costume || !IsOpen(*UIManager::Instance()->costumesButton)) {
            return false;
        }
        const Ref<PopupCostumeInfo> detail = OpenDetail(bot, *costume);
        const auto screen =
            detail ? bot.OpenPopup<PopupCostumeEnhancement>(Ref<Node>(detail->levelUpButton->node())) : nullptr;
        // The materials have to be selected before the level-up button is used, so a failed tap
        // here ends the attempt.
        if (screen && bot.Tap(screen->autoSelectButton->node())) {
            WatchResult(bot, bot.OpenPopup<PopupCostumeResult>(Ref<Node>(screen->levelUpButton->node())));
        }
        return true;
    }
};

class CombineCostumes : public Errand {
public:
    CombineCostumes() : Errand("combining costumes") {}

private:
    bool Run(Bot& bot) override
    {
        const auto pair = IsAskedOfAnySlot(COSTUME_COMBINE) ? PairToCombine() : std::vector<CostumeUserData>();
        if (pair.empty() || !IsOpen(*UIManager::Instance()->costumesButton)) {
            return false;
        }
        const Ref<PopupCostume> wardrobe = OpenWardrobe(bot);
        const auto screen =
            wardrobe ? bot.OpenPopup<PopupCombineCostume>(Ref<Node>(wardrobe->combineButton->node())) : nullptr;
        // Taps both tiles in turn and stops at the first failure, so the combine button is reached
        // only with the whole pair chosen.
        if (std::ranges::all_of(pair, [&](const auto& costume) { return bot.Tap(FindTile(bot, screen, costume)); })) {
            WatchResult(bot, bot.OpenPopup<PopupCostumeResult>(Ref<Node>(screen->combineButton->node())));
        }
        return true;
    }
};

// Puts something on in every slot that is bare. A costume that is worn cannot be used up, so missions come first.
class Dress : public Errand {
public:
    Dress() : Errand("dressing") {}

private:
    bool Run(Bot& bot) override
    {
        if (!IsOpen(*UIManager::Instance()->costumesButton) || IsAskedOfAnySlot(COSTUME_COMBINE)) {
            return false;
        }
        for (const CostumeType slot : Wardrobe::Slots) {
            const std::vector<CostumeUserData> owned = Wardrobe::Sorted(slot, CostumeSortType::GradeDes);
            // Handles one bare slot per call, with the first costume in GradeDes order. The other
            // slots wait for later looks, even if this one could not be filled.
            if (!Wardrobe::WornIn(slot) && !owned.empty()) {
                if (const Ref<PopupCostumeInfo> detail = OpenDetail(bot, owned.front())) {
                    bot.Tap(detail->equipButton->node());
                }
                return true;
            }
        }
        return false;
    }
};

// Buys the cheapest of the manager's upgrades, while a mission asks for one.
class UpgradeManager : public Errand {
public:
    UpgradeManager() : Errand("upgrading the manager") {}

private:
    // Writes buff together with each new candidate, so it belongs to the returned row and is left
    // alone when the result is null.
    static const ManagerUpgradeTableData* Cheapest(int& buff)
    {
        const ManagerUpgradeTableData* cheapest = nullptr;
        for (const int each : GetTable<ManagerUpgradeTable>().GetBuffIndexList()) {
            const ManagerUpgradeTableData* next = GetNextManagerUpgrade(each);
            if (next && (!cheapest || next->BuyPrice < cheapest->BuyPrice)) {
                cheapest = next;
                buff = each;
            }
        }
        return cheapest;
    }

    bool Run(Bot& bot) override
    {
        int buff = 0;
        const ManagerUpgradeTableData* next = IsAskedFor(MANAGER_UPGRADE, 0) ? Cheapest(buff) : nullptr;
        // If the cheapest upgrade cannot be paid for, the errand waits and tries no other.
        if (!next || !Has(next->BuyType, next->BuyPrice) || !IsOpen(*UIManager::Instance()->shopManagementButton)) {
            return false;
        }
        const Ref<PopupShop> shop = OpenShop(bot);
        // Turns the shop to the manager's upgrades first; the row is then found by the buff that
        // Cheapest chose.
        if (shop && bot.Tap(shop->playerUpgradeButton->node())) {
            for (const Ref<UpgradeManagerElement>& row : shop->managerUpgradeElementList) {
                if (row->BuffIndex() == buff && bot.Tap(row->upgradeButton->node())) {
                    bot.NoteProgress();
                }
            }
        }
        return true;
    }
};

} // namespace

void AddShopChores(Chores& chores)
{
    chores.Add<FinishOwnPopup>(Rank::OpenPopup);
    chores.Add<UpgradeManager>(Rank::Mission);
    chores.Add<CombineCostumes>(Rank::Mission);
    chores.Add<EnhanceCostume>(Rank::Mission);
    chores.Add<DrawCostume>(Rank::Mission);
    chores.Add<Dress>(Rank::Spend);
}

} // namespace fizz::drive
