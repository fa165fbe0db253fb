/*
 * Spends money on product upgrades, hiring and stage upgrades. BuyUpgrades gathers the open offers
 * as Deals, lets BestDeal pick one, pays for it by tapping its button and then gathers again,
 * because a purchase changes both the costs and the money left. A deal that a mission asks for
 * needs only enough money; any other must also be small beside the goal, so that the bot still
 * saves up for its next facility.
 */
#include "Drive/Bot/Bot.h"
#include "Drive/Bot/Chores/Missions.h"
#include "Drive/Bot/Chores/Purchases.h"
#include "Game/InGame/HireManager.h"
#include "Game/Table/Tables.h"
#include "Game/UI/Buttons/HUDButton.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/Upgrade/Management/PopupStageManagementUpgrade.h"
#include "Game/Upgrade/Products/PopupProductManagement.h"
#include "Game/Upgrade/Products/ProductDetailElement.h"
#include "Game/Upgrade/Products/UpgradeHireNPCElement.h"
#include "Game/Upgrade/Products/UpgradeProductMakeTimeElement.h"
#include "Game/Upgrade/Products/UpgradeProductPriceElement.h"
#include "Game/Upgrade/UpgradeRules.h"
#include "Game/UserData/UserData.h"

namespace fizz::drive {
namespace {

using enum MissionCategoryType;

// Something that money buys on one of the two upgrade screens.
struct Deal {
    int product = 0; // Whose page it is on; 0 for an upgrade of the stage.
    Ref<CommonButton> button;
    BigInt cost;
    double share = 0; // It is worth at most this share of what the bot is saving for.
    bool isAskedFor = false;
    // Only lasting purchases are noted as progress; a hire counts as lasting when a mission asks
    // for it.
    bool isLasting = true;
};

constexpr double PriceShare = 0.15; // Of one level; a tap goes on to spend what there is.
constexpr double UpgradeShare = 0.5;
constexpr double HireShare = 0.4;

bool IsOpen(const HUDButton& button)
{
    return button.node().IsActiveInHierarchy() && !button.IsLock();
}

bool IsAskedForAny(std::initializer_list<MissionCategoryType> categories, int target)
{
    return std::ranges::any_of(categories, [&](MissionCategoryType category) {
        return IsAskedFor(category, 0) || IsAskedFor(category, target);
    });
}

void AddProductDeals(std::vector<Deal>& deals, int index, const ProductDetailElement& page)
{
    const ProductTableData& product = GetTable<ProductTable>().GetData(index);
    if (const PriceUpgrade level = GetPriceUpgrade(index, 0); !level.isMax) {
        deals.push_back(
            {index, page.upgradeProductPriceElement->upgradeButton, level.cost, PriceShare,
             IsAskedForAny({PRODUCT_UPGRADE_LEVEL, PRODUCT_UPGRADE_COUNT, PRODUCT_UPGRADE_COMPLETE}, index)});
    }
    if (const ProductMakeTimeTableData* faster = GetNextMakeTime(index)) {
        deals.push_back({index, page.upgradeProductMakeTimeElement->upgradeButton, faster->BuyPrice, PriceShare});
    }
    // The larger id picks the one that is set when the other is 0.
    const ProductHireTableData* hire = GetHirePrice(std::max(product.HireDisplayNpc, product.HireMakerNpc));
    if (hire && !HireManager::Instance()->IsHire(index, int(HireKind::Paid))) {
        const bool isAskedFor =
            IsAskedFor(UNIT_HIRE, index) || IsAskedFor(UNIT_HIRE, std::max(product.DisplayNpc, product.MakeNpc));
        deals.push_back({index, page.upgradeHireElements.front()->upgradeButton, hire->BuyPrice, HireShare, isAskedFor,
                         isAskedFor});
    }
}

std::vector<Deal> AllDeals()
{
    std::vector<Deal> deals;
    // Costs and buttons are read from the popup objects before either screen is opened; a locked
    // or hidden HUD button rules out its whole group.
    if (IsOpen(*UIManager::Instance()->productManagementButton)) {
        for (const auto& [index, product] : PopupManager::Instance()->popupProductManagement->Products()) {
            if (product.tab->IsOpen()) {
                AddProductDeals(deals, index, *product.page);
            }
        }
    }
    if (IsOpen(*UIManager::Instance()->stageManagementButton)) {
        for (const auto& row : PopupManager::Instance()->popupStageManagementUpgrade->Elements()) {
            if (row->node().IsActive()) {
                deals.push_back(
                    {0, row->upgradeButton, GetStageManagementCost(row->TableData()), UpgradeShare,
                     IsAskedForAny({UPGRADE_STAGE_MANAGEMENT, UPGRADE_COMPLETE, UNIT_UPGRADE, FACILITIES_UPGRADE},
                                   row->TableData().TargetIndex)});
            }
        }
    }
    return deals;
}

// The cheapest of what a mission asks for, or else of what is cheap beside the bot's goal: the next facility, or
// failing that what a mission asks for.
std::optional<Deal> BestDeal()
{
    std::vector<Deal> deals = AllDeals();
    // False sorts before true, so asked-for deals lead, each group by rising cost: asked 300,
    // plain 50, asked 100 becomes 100, 300, 50.
    std::ranges::stable_sort(deals, {}, [](const Deal& deal) { return std::tuple(!deal.isAskedFor, deal.cost); });

    std::optional<BigInt> goal;
    if (const FacilityBase* facility = NextPurchase()) {
        goal = RemainingCost(*facility);
    } else if (!deals.empty() && deals.front().isAskedFor) {
        goal = deals.front().cost;
    }
    const BigInt money = UserData::Instance().GetGoods(GoodsType::Money);
    const auto best = std::ranges::find_if(deals, [&](const Deal& deal) {
        // With a goal of 1000, a stage upgrade for 200 passes at 0.2 against its share of 0.5,
        // while a price level for 200 fails against 0.15. With no goal, anything affordable
        // passes.
        return deal.cost <= money && (deal.isAskedFor || !goal || BigInt::Ratio(deal.cost, *goal) <= deal.share);
    });
    return best == deals.end() ? std::nullopt : std::optional(*best);
}

// Looks through the upgrade screens now and then, and takes one deal after another while it is there.
class BuyUpgrades : public Chore {
public:
    BuyUpgrades() : Chore("upgrading and hiring") {}

    bool Do(Bot& bot) override
    {
        if (bot.Time() < _nextLook) {
            return false;
        }
        // Set before the search, so a look that finds nothing is repeated after a second, while
        // each deal taken pushes the next look to 12 seconds later.
        _nextLook = bot.Time() + 1;
        int taken = 0;
        // BestDeal runs anew for each round. The loop ends at ten deals, when none fits, or when a
        // purchase fails.
        for (std::optional<Deal> deal; taken < MostDeals && (deal = BestDeal()) && Take(bot, *deal);) {
            ++taken;
            _nextLook = bot.Time() + Pause;
        }
        return taken > 0;
    }

private:
    static constexpr int MostDeals = 10;
    static constexpr double Pause = 12;

    template <class T>
    static Ref<T> Reach(Bot& bot, const HUDButton& button)
    {
        // Closes popups from the top until the wanted one is uppermost or none is left, giving
        // each up to a second to finish its animation. One that will not close makes the result
        // null.
        while (Bot::TopPopup() && !Bot::TopPopup<T>()) {
            bot.WaitUntil([] { return !Bot::TopPopup() || !Bot::TopPopup()->IsAnim(); }, 1);
            if (!bot.CloseTopPopup()) {
                return nullptr;
            }
        }
        return Bot::TopPopup() ? Ref<T>(Bot::TopPopup<T>()) : bot.OpenPopup<T>(Ref<Node>(button.node()));
    }

    static bool TurnTo(Bot& bot, int product)
    {
        const UIManager& ui = *UIManager::Instance();
        if (product == 0) {
            return bool(Reach<PopupStageManagementUpgrade>(bot, *ui.stageManagementButton));
        }
        const auto screen = Reach<PopupProductManagement>(bot, *ui.productManagementButton);
        // The tab is tapped only if another product's page is showing.
        return screen && (screen->SelectedProduct() == product || bot.Tap(screen->Products().at(product).tab->node()));
    }

    static bool Take(Bot& bot, const Deal& deal)
    {
        const auto money = [] { return UserData::Instance().GetGoods(GoodsType::Money); };
        if (!TurnTo(bot, deal.product)) {
            return false;
        }
        const BigInt before = money();
        // A tap that lands proves no purchase, so the money must have dropped as well. This also
        // ends the loop in Do when a button takes nothing.
        const bool hasPaid = bot.Tap(deal.button->node()) && money() < before;
        if (hasPaid && deal.isLasting) {
            bot.NoteProgress();
        }
        return hasPaid;
    }

    double _nextLook = 0;
};

} // namespace

void AddUpgradeChores(Chores& chores)
{
    chores.Add<BuyUpgrades>(Rank::Spend);
}

} // namespace fizz::drive
