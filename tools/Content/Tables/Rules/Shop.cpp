/*
 * Checks what is sold or won: shop rows, package contents, start popups, group offers, step
 * packages and the roulette. CheckShop runs these one after another, and they share nothing but
 * the Checker. A type or category column often decides which table an id belongs to, so many
 * checks first branch on it. Shop rows, group elements and steps all lead to packages through
 * CheckPackage, and to store prices through CheckStorePrice.
 */
#include "Content/Tables/Rules/Rules.h"
#include "Engine/Base/Parse.h"

namespace fizz::content {
namespace {

// A package is a group of rows in PackageTable, one for each content, so its id is looked up as a
// group and not as a row's key.
void CheckPackage(Checker& check, const auto& row, int package)
{
    check.That(row, check.Get<PackageTable>().GroupSize(package) > 0, "the package {} must have rows", package);
}

void CheckStorePrice(Checker& check, const auto& row)
{
    check.That(row, check.Get<StorePriceTable>().Contains(row.PurchaseKey), "its _PurchaseKey must have a store price");
}

void CheckOffer(Checker& check, const ShopTableData& offer)
{
    check.That(offer, offer.Index != 10000, "there must be no row 10000");
    // The row's own id is also the id of its text.
    check.Text(offer, offer.Index);
    check.OptionalText(offer, offer.Description);
    check.OptionalSprite(offer, "UIShop", offer.Icon);
    check.OptionalSprite(offer, "UIShop", offer.Banner);
    if (offer.PriceType == ShopPriceType::IAP) {
        CheckStorePrice(check, offer);
        check.That(offer, offer.LimitedType != ShopLimitedType::None,
                   "a store offer costs nothing, so it must have a limit");
    }
    check.That(offer, offer.PriceType != ShopPriceType::Ticket2 || offer.PriceValue == 1,
               "a Ticket2 row must have _PriceValue 1");
    // Rules of this form bind only the rows that the first half names; a row with another price
    // type passes at once.
    check.That(offer,
               !IsOneOf(offer.PriceType, ShopPriceType::Free, ShopPriceType::AD) ||
                   offer.LimitedType == ShopLimitedType::Daily,
               "a Free or AD row must have a daily limit");
    // Only for these two conditions is _ConValue checked as the id of a shop row.
    if (IsOneOf(offer.ConType, ShopConditionType::Close, ShopConditionType::Contain)) {
        check.Key<ShopTable>(offer, offer.ConValue);
    }
    // The category decides what ItemId means: a package, or a single item. For other categories it
    // is not checked.
    if (IsOneOf(offer.ShopCategory, ShopCategoryType::Package, ShopCategoryType::MemberShip)) {
        CheckPackage(check, offer, offer.ItemId);
    } else if (offer.ShopCategory == ShopCategoryType::Item) {
        check.Item(offer, offer.ItemId);
    }
}

void CheckOffers(Checker& check)
{
    int location = 0;
    bool hasPackages = false;
    for (const auto& offer : check.Rows<ShopTable>()) {
        CheckOffer(check, offer);
        hasPackages |= offer.ShopCategory == ShopCategoryType::Package;
        if (offer.ShopCategory == ShopCategoryType::Item) {
            // std::exchange gives the last location and stores the new one in the same step.
            // Locations 1, 2, 2, 5 pass, as equal ones are allowed. Rows of other categories in
            // between are skipped.
            check.That(offer, offer.Location >= std::exchange(location, offer.Location),
                       "item rows must stand in rising _Location");
        }
    }
    // A shop table without package rows is accepted as it is, and the ids below are then not asked
    // for.
    if (!hasPackages) {
        return;
    }

    // The HUD's buttons ask for these by id: five packages, one for each theme, and the membership.
    const auto require = [&](int id) {
        check.Whole<ShopTable>(check.Get<ShopTable>().Contains(id), "row {} must exist", id);
    };
    // With 3 themes this runs from 10001 to 10008: five packages and three for the themes.
    for (int id = 10001; id <= 10005 + check.Get<MapThemaTable>().Count(); ++id) {
        require(id);
    }
    require(15001);
}

void CheckContent(Checker& check, const PackageTableData& content)
{
    if (content.ItemType == PackageItemType::Item) {
        check.Item(content, content.ItemId);
    } else if (content.ItemType == PackageItemType::Buff) {
        check.Key<BuffTable>(content, content.ItemId);
    } else {
        // Only OfflineReward is left here, and its ItemId is not looked up.
        check.That(content, content.ItemType == PackageItemType::OfflineReward,
                   "_ItemType must be Item, Buff or OfflineReward");
    }
    // The rule goes one way: 44005 and 44006 may also have another _ItemStage.
    check.That(content, content.ItemStage != 1 || IsOneOf(content.ItemId, 44005, 44006),
               "_ItemStage 1 goes only on 44005 and 44006");
    // The column holds a text id as a string. Empty becomes 0, for no text, while a string that is
    // no number becomes -1, so that it is not mistaken for an empty one.
    check.OptionalText(content, content.PackageText.empty() ? 0 : ParseInt(content.PackageText).value_or(-1));
    // The icon may lie in either atlas. HasSprite only asks, so an icon found in UIShop causes no
    // report about UIIcon.
    if (!check.HasSprite("UIIcon", content.PackageIcon)) {
        check.OptionalSprite(content, "UIShop", content.PackageIcon);
    }
}

// Shop rows, elements and steps share one purchase history, so their ids must differ.
void CheckGroups(Checker& check)
{
    for (const auto& group : check.Rows<GroupTable>()) {
        check.That(group, group.LimitedType != GroupLimitedType::None, "it must have a _LimitedType");
        check.That(group, check.Get<GroupElementTable>().GroupSize(group.Index) > 0, "a group must have elements");
        check.Text(group, group.Index);
        check.OptionalSprite(group, "UIInGame", group.Icon);
    }
    for (const auto& element : check.Rows<GroupElementTable>()) {
        // Steps are missing here because CheckStepPackages compares them with the elements from
        // its side.
        check.That(element,
                   !check.Get<ShopTable>().Contains(element.Index) && !check.Get<GroupTable>().Contains(element.Index),
                   "its id must be that of no shop row and no group");
        check.Key<GroupTable>(element, element.Group);
        CheckPackage(check, element, element.ItemId);
        CheckStorePrice(check, element);
    }
    for (const auto& timing : check.Rows<GroupTimingTable>()) {
        check.Key<GroupTable>(timing, timing.Group);
    }
}

void CheckStepPackages(Checker& check)
{
    for (const auto& step : check.Rows<StepPackageElementTable>()) {
        // The step's own id must also be no package's id; the package that it sells stands in
        // PackageID.
        check.That(step,
                   !check.Get<ShopTable>().Contains(step.Index) &&
                       !check.Get<GroupElementTable>().Contains(step.Index) &&
                       check.Get<PackageTable>().GroupSize(step.Index) == 0,
                   "its id must be that of no shop row, group element or package");
        // A step may be unlocked by another step, or by none.
        check.OptionalKey<StepPackageElementTable>(step, step.UnlockPackage);
        CheckPackage(check, step, step.PackageID);
        if (step.PriceType == ShopPriceType::IAP) {
            CheckStorePrice(check, step);
        }
    }
    for (const auto& offer : check.Rows<StepPackageTable>()) {
        check.That(offer, check.Get<StepPackageElementTable>().GroupSize(offer.Group) > 0, "its group must have steps");
    }
    for (int before = INT32_MAX;
         const auto& offer : check.Get<StepPackageTable>().Group(StepPackageConditionType::UnlockStage)) {
        // Falling is strict here, unlike the locations in CheckOffers: 30, 20, 10 pass, but 20, 20
        // fails at the second row.
        check.That(offer, offer.ConValue < std::exchange(before, offer.ConValue),
                   "UnlockStage rows must stand in falling order");
    }
}

void CheckRoulette(Checker& check)
{
    constexpr int PlaceCount = 8;
    const auto prizes = check.Rows<RouletteTable>();
    int weight = 0;
    for (const auto& prize : prizes) {
        check.That(prize, prize.Index != 0, "a prize with _Index 0 is never drawn");
        // The count includes the prize itself, so 1 means that no other prize has its place. With
        // exactly eight prizes, as asked below, each place from 1 to 8 is then filled.
        check.That(prize,
                   prize.ItemOrder >= 1 && prize.ItemOrder <= PlaceCount &&
                       std::ranges::count(prizes, prize.ItemOrder, &RouletteTableData::ItemOrder) == 1,
                   "it must have a place of its own from 1 to {}", PlaceCount);
        if (prize.Type == RouletteTableData::BuffPrize) {
            check.Key<BuffTable>(prize, prize.ItemIndex);
        } else if (check.That(prize, prize.Type == RouletteTableData::ItemPrize, "_Type must be item or buff")) {
            check.Item(prize, prize.ItemIndex);
        }
        weight += prize.GainRatio;
    }
    // An empty table passes. Otherwise the weights must sum exactly, as eight prizes of 1250 do.
    check.Whole<RouletteTable>(prizes.empty() || (prizes.size() == PlaceCount && weight == 10000),
                               "it must have {} prizes whose weights sum to 10000", PlaceCount);
}

} // namespace

void CheckShop(Checker& check)
{
    CheckOffers(check);
    for (const auto& content : check.Rows<PackageTable>()) {
        CheckContent(check, content);
    }
    for (const auto& popup : check.Rows<StartPopupTable>()) {
        check.That(popup, popup.Type != StartPopupType::None, "it must have a _Type");
        check.OptionalKey<ShopTable>(popup, popup.PackageIndex);
        check.OptionalKey<ShopTable>(popup, popup.ConValue);
        // IsDefined comes first so that the shop row is only looked up for a package whose id is
        // also a ButtonType.
        check.That(popup,
                   !IsDefined(ButtonType(popup.PackageIndex)) ||
                       check.Get<ShopTable>().GetData(popup.PackageIndex).Icon.empty(),
                   "a package with a HUD button of its own must have no _Icon, or it shows there twice");
    }
    CheckGroups(check);
    CheckStepPackages(check);
    CheckRoulette(check);
}

} // namespace fizz::content
