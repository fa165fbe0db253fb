/*
 * Turns each line of a stage's steps into a purchase, found from the words of its name, and stores
 * it as a table row, a step and a facility. The three are added together, so a step's level also
 * gives its place in both lists. Products must have been read before, since their names, ids and
 * workers are looked up here. Once all steps are in, the shelves and the first product are checked
 * over the whole layout.
 */
#include "Content/Tables/Stages/StageFile.h"
#include "Engine/Base/Parse.h"
#include "Game/Table/FacilityIds.h"

#include <ranges>

// The purchases of a stage. Each line gives both a row and the facility that is bound to it.
namespace fizz::content {

namespace {

// What a step buys.
struct Purchase {
    FacilityKind kind;
    int contentType = 1;
    // A product's id, a worker's id or a fixture's own number, depending on contentType.
    int valueId = 0;
};

// Those that need no more than their name.
const std::map<std::string, Purchase, std::less<>> Fixtures{
    {"Counter", {FacilityKind::Counter, 1, FacilityId::Counter}},
    {"TrashCan", {FacilityKind::TrashCan, 1, FacilityId::TrashCan}},
    {"Atm", {FacilityKind::Atm}},
    {"VipSpot", {FacilityKind::VipSpot, 1, FacilityId::VipSpot}},
    {"Gate", {FacilityKind::Gate, StepContent::NextStage}},
    {"Guard", {FacilityKind::StaffRoom, StepContent::Staff, 33001}},
    {"TutorialSpot", {FacilityKind::TutorialSpot}},
};

// "Counter", "Counter 2", "Cashier 2", "Staff 33001", "Fish Farm", "Fish Farm 2", "Fish Shelf", "Fish Worker".
Purchase ReadPurchase(const StageFile& stage, const Entry& entry)
{
    // The words are views into this string, so it must live as long as they do.
    const std::string name = entry.Text();
    std::vector<std::string_view> words = Split(name, ' ');
    // "Fish Farm 2" becomes the words Fish and Farm and the number 2. A name of one word is never
    // taken for a number.
    const std::optional<int> number = words.size() > 1 ? ParseInt(words.back()) : std::nullopt;
    words.resize(words.size() - (number ? 1 : 0));

    if (words.size() == 1) {
        if (const auto fixture = Fixtures.find(words[0]); fixture != Fixtures.end()) {
            // The number is dropped here: "Counter 2" buys the same as "Counter" and differs only
            // in its step's name.
            return fixture->second;
        }
        if (words[0] == "Cashier") {
            // "Cashier" and "Cashier 1" both mean the first cashier, and "Cashier 2" the id after
            // it.
            return {FacilityKind::StaffRoom, StepContent::Staff, FacilityId::FirstCashier + number.value_or(1) - 1};
        }
        if (words[0] == "Staff" && number) {
            return {FacilityKind::StaffRoom, StepContent::Staff, *number};
        }
    } else if (words.size() == 2) {
        const StageFile::Product& product = stage.ProductNamed(words[0], entry);
        // The word must suit the product: one with ingredients has a machine, and any other a
        // farm.
        if (words[1] == (product.row.MaterialId1 > 0 ? "Machine" : "Farm")) {
            return {product.producer, StepContent::Product, product.row.Index};
        }
        if (words[1] == "Shelf") {
            return {FacilityKind::Shelf, StepContent::Product, product.row.Index};
        }
        if (words[1] == "Worker") {
            return {FacilityKind::StaffRoom, StepContent::Staff, product.Worker()};
        }
    }
    // Also reached by "Staff" without a number, and by names of three words, so a product's name
    // must be a single word to be bought.
    entry.Fail("\"{}\" is nothing that can be bought", name);
}

// The step before it, unless it names another, or the start.
int ReadUnlockLevel(const StageFile& stage, const Entry& after)
{
    if (!after) {
        // This step is not in the list yet, so the size is the level of the one before it, or 0
        // for the first step.
        return int(stage.steps.size());
    }
    return after.Text() == "Start" ? 0 : stage.StepNamed(after.Text(), after).row.Level;
}

void ReadStep(StageFile& stage, const Entry& entry)
{
    const std::string name = entry["buy"].Text();
    // Names must be unique because StepNamed finds steps by them.
    if (std::ranges::count(stage.steps, name, &StageFile::Step::name) > 0) {
        entry.Fail("\"{0}\" stands twice; call the second \"{0} 2\"", name);
    }
    const Purchase purchase = ReadPurchase(stage, entry["buy"]);
    const StageTableData row{.Stage = stage.id,
                             .Level = int(stage.steps.size()) + 1,
                             .ContentType = purchase.contentType,
                             .ValueId1 = purchase.valueId,
                             .UnlockLevel = ReadUnlockLevel(stage, entry["after"]),
                             .UnlockUICamera = entry["visit"] && entry["visit"].Flag(),
                             .UnlockCost = entry["cost"] ? entry["cost"].Amount() : 0};
    if (purchase.kind == FacilityKind::Atm && row.UnlockCost != 0) {
        entry.Fail("the ATM must be free");
    }
    stage.draft.Add<StageTable>(row, entry.Where());
    stage.steps.push_back({name, row, entry.Where()});
    // A product index of 0 marks a facility that belongs to no product, which CheckFirstProduct
    // relies on.
    stage.layout.facilities.push_back(
        {purchase.kind, entry["at"].Point(), purchase.contentType == StepContent::Product ? purchase.valueId : 0});
}

// The rows do not tell a farm from a shelf, so the rule on the starting money takes this for granted.
void CheckFirstProduct(const StageFile& stage)
{
    // A copy, since the layout itself must keep the facilities that are removed here.
    std::vector<FacilityPlacement> facilities = stage.layout.facilities;
    std::erase_if(facilities, [](const FacilityPlacement& facility) { return facility.productIndex == 0; });
    const auto hasAtStart = [&](FacilityType type) {
        // The first two facilities with a product must be a farm and a shelf, in either order, for
        // the same product. Counter, Fish Farm, Fish Shelf passes; Fish Farm, Bread Farm, Fish
        // Shelf fails. Without any such facility the range is empty, so facilities[0] is not
        // touched and the check fails.
        return std::ranges::any_of(facilities | std::views::take(2), [&](const FacilityPlacement& facility) {
            return PlanOf(facility.kind).type == type && facility.productIndex == facilities[0].productIndex;
        });
    };
    if (!hasAtStart(FacilityType::Farm) || !hasAtStart(FacilityType::Display)) {
        stage.file["steps"].Fail("a farm and its shelf must come before any other product's facility");
    }
}

} // namespace

void ReadSteps(StageFile& stage)
{
    for (const Entry& entry : stage.file["steps"].Items()) {
        ReadStep(stage, entry);
    }
    for (const StageFile::Product& product : stage.products) {
        const auto isItsShelf = [&](const FacilityPlacement& facility) {
            return facility.kind == FacilityKind::Shelf && facility.productIndex == product.row.Index;
        };
        // Counts by kind and product, so a missing shelf fails and so does a "Fish Shelf 2".
        if (std::ranges::count_if(stage.layout.facilities, isItsShelf) != 1) {
            stage.file["steps"].Fail("{} must have exactly one shelf", product.name);
        }
    }
    CheckFirstProduct(stage);
}

} // namespace fizz::content
