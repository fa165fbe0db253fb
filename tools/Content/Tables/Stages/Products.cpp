/*
 * Turns each entry of a stage's product list into a product row and the rows that hang on it.
 * Every entry gets its own reader, which numbers the product, reads it as a farm or a machine
 * product, adds prices and hires, and only then appends it to the stage's products. That list is
 * the shared state: it gives the next product its position, and machines find their ingredients in
 * it. So the order of the entries in the file decides ids, and an ingredient must stand above the
 * machine that uses it.
 */
#include "Content/Tables/Curve.h"
#include "Content/Tables/Stages/StageFile.h"
#include "Game/Table/CharacterTables.h"

// The products of a stage, and what follows from each: its price levels, its making times, its worker and its hires.
namespace fizz::content {

namespace {

// Positions run from 0 to 8, so a stage's farm ids end in 11 to 19 and its machine ids in 31 to
// 39, and the two ranges never meet.
constexpr int MostOfAKind = 9; // Farm products, or machine products, on one stage.
constexpr int LevelsPerJump = 20;
constexpr int MakeTimeLevels = 6;
constexpr float MakeTimeFactor = 0.85f;
constexpr int FirstStocker = 31001;
constexpr int FirstChef = 32201;

// Stage 101 grows 10111, 10112 ... and makes 10131, 10132 ...; every theme has room for twenty stages.
int ProductId(int stage, bool isMade, int position)
{
    // The third machine product of stage 101 has position 2: 10000 + 0 + 100 + 31 + 2 = 10133.
    return 10'000 + (ThemaOf(stage) - 1) * 2000 + StageNumberOf(stage) * 100 + (isMade ? 31 : 11) + position;
}

class ProductReader {
public:
    ProductReader(StageFile& stage, Entry entry) : _stage(stage), _entry(std::move(entry)) {}

    void Read()
    {
        const bool isMade = bool(_entry["machine"]);
        // A product counts as made when it has a first ingredient, which ReadMachine sets and
        // ReadFarm leaves alone. Position therefore counts the earlier products of the same sort
        // only.
        const auto isAlike = [&](const StageFile::Product& other) { return (other.row.MaterialId1 > 0) == isMade; };
        const int position = int(std::ranges::count_if(_stage.products, isAlike));
        if (position >= MostOfAKind) {
            _entry.Fail("a stage has at most {} products from farms, and as many from machines", MostOfAKind);
        }

        _product.name = _entry["name"].Text();
        _product.price = _entry["price"].Amount();
        _row.Index = ProductId(_stage.id, isMade, position);
        _row.Stage = _stage.id;
        // The product's id is also the id of its text: ShareText below copies the text found by
        // name to this number.
        _row.Name = _row.Index;
        _row.Icon = _stage.draft.SpriteNumber(_product.name);
        _stage.ShareText(_row.Index, _stage.TextNamed("Product" + _product.name, _entry), _entry);

        if (isMade) {
            ReadMachine(position);
        } else {
            ReadFarm(position);
        }
        AddPriceLevels();
        AddHires();
        // The row is added last, because the calls above still fill in its worker, times and price
        // list.
        _stage.draft.Add<ProductTable>(_row, _entry.Where());
        _stage.products.push_back(_product);
    }

private:
    // A number of the economy: the product's own, or else the stage's, or else the theme's.
    Entry Economy(std::string_view key) const
    {
        return _entry[key].Or(_stage.file["economy"][key].Or(_stage.theme["economy"][key]));
    }

    // A list that starts at so many times the product's price, and goes on by a rule such as "*1.1 +2".
    std::vector<BigInt> Climb(int times, std::string_view ruleKey, int count) const
    {
        // A price of 50 with times 2 puts 100 before the rule's text, and the curve is parsed from
        // both together. A rule that does not parse fails at its own entry, whichever level of the
        // economy it came from.
        const Entry rule = Economy(ruleKey);
        const std::optional<Curve> curve = Curve::Parse(fmt::format("{} {}", _product.price * times, rule.Text()));
        if (!curve) {
            rule.Fail("write a rule such as \"*1.1 +2\"");
        }
        return curve->Values(count);
    }

    void ReadFarm(int position)
    {
        // The enum also names facilities that grow nothing, so a valid name is not enough and the
        // farm tag decides.
        _product.producer = _entry["farm"].Enum<FacilityKind>();
        if (FarmTagOf(_product.producer) == TagStringType::None) {
            _entry["farm"].Fail("a {} is no farm", _product.producer);
        }
        _row.MakeTime = _entry["time"].Integer();
        _row.DisplayNpc = FirstStocker + position;
        // The group under which AddHires files this product's hires; ReadMachine uses the same
        // number for its maker.
        _row.HireDisplayNpc = _row.Index;
        AddWorker({.Index = _row.DisplayNpc,
                   .Type = StaffType::Stocker,
                   .Prefab = position % 2 == 0 ? BirtColorType::Bird_Base_2_White_Staker
                                               : BirtColorType::Bird_Base_2_Green_Staker},
                  "Stocker");
    }

    void ReadMachine(int position)
    {
        const std::vector<Entry> ingredients = _entry["from"].Items();
        if (ingredients.empty() || ingredients.size() > 2) {
            _entry["from"].Fail("a machine takes one or two ingredients");
        }
        // Searches only the products already read, so a product can neither use a later one nor
        // itself.
        const auto idOf = [&](const Entry& name) { return _stage.ProductNamed(name.Text(), name).row.Index; };
        _product.producer = ingredients.size() == 2 ? FacilityKind::DoubleMachine : FacilityKind::Machine;
        _row.MaterialId1 = idOf(ingredients[0]);
        // Zero stands for no second ingredient.
        _row.MaterialId2 = ingredients.size() == 2 ? idOf(ingredients[1]) : 0;
        _row.MakeMachine = int(_entry["machine"].Enum<MachineModel>());
        _row.MakeNpc = FirstChef + position;
        _row.HireMakerNpc = _row.Index;
        AddWorker({.Index = _row.MakeNpc,
                   .Type = StaffType::Maker,
                   .SubType = MakerType::Chef,
                   .Prefab = position % 2 == 0 ? BirtColorType::Bird_Base_1_Pink_Maker
                                               : BirtColorType::Bird_Base_1_Yellow_Maker},
                  "Chef");
        AddMakeTimes();
    }

    // All stages share their workers: the first farm product of each has the first stocker.
    void AddWorker(NPCTableData npc, const std::string& role) const
    {
        // The first stage that needs a worker adds it, and later ones find the row and add
        // nothing. A row that was there before the stages were read is kept as well.
        if (!_stage.draft.FindRow<NPCTable>(npc.Index)) {
            npc.NoticeIcon = npc.HireIcon = "Staff_" + role;
            _stage.draft.Add<NPCTable>(npc, _entry.Where());
            _stage.ShareText(npc.Index, _stage.TextNamed("Staff" + role, _entry), _entry);
        }
    }

    void AddMakeTimes()
    {
        float seconds = _entry["time"].Number();
        // The product row holds whole seconds, rounded up, while the levels below keep hundredths:
        // 2.5 seconds gives 3 here and 250 at level 0.
        _row.MakeTime = int(std::ceil(seconds));
        _row.UpradeMakeTime = _row.Index;
        // Level 0 is what the player starts with and costs nothing, so six levels need five costs,
        // and level 1 takes costs[0].
        const std::vector<BigInt> costs = Climb(Economy("speedCost").Integer(), "speedCostRule", MakeTimeLevels - 1);
        for (int level = 0; level < MakeTimeLevels; ++level, seconds *= MakeTimeFactor) {
            _stage.draft.Add<ProductMakeTimeTable>({.Index = _row.Index * 100 + level,
                                                    .GroupIndex = _row.Index,
                                                    .Level = level,
                                                    .TimeValue = int(std::lround(seconds * 100)),
                                                    .BuyType = int(GoodsType::Money),
                                                    .BuyPrice = level > 0 ? costs[size_t(level) - 1] : 0},
                                                   _entry.Where());
        }
    }

    // Price lists are numbered by value within their stage.
    void AddPriceLevels()
    {
        // Equal prices are ordered by name, so that they still get different numbers.
        const auto isBefore = [&](const Entry& other) {
            const BigInt price = other["price"].Amount();
            return price != _product.price ? price < _product.price : other["name"].Text() < _product.name;
        };
        // Counts over the whole file and not over the products read so far, so the order of the
        // entries does not matter. On stage 101, prices of 5, 3 and 8 get the lists 10102, 10101
        // and 10103.
        _row.PriceIndex = _stage.id * 100 + 1 + int(std::ranges::count_if(_stage.file["products"].Items(), isBefore));

        const int topLevel = Economy("topLevel").Integer();
        if (topLevel <= 0 || topLevel % LevelsPerJump != 0) {
            Economy("topLevel").Fail("it must be a multiple of {}", LevelsPerJump);
        }
        _row.UpgradeLevel = 1;
        // A top level of 100 gives a MaxLevel of 5.
        _row.MaxLevel = topLevel / LevelsPerJump;
        // Both lists must have the same length, as one index walks them together. A top level of
        // 100 gives 101 rows, for levels 1 to 101.
        const std::vector<BigInt> profits = Climb(1, "priceRule", topLevel + 1);
        const std::vector<BigInt> costs = Climb(Economy("levelCost").Integer(), "levelCostRule", topLevel + 1);
        for (size_t at = 0; at < profits.size(); ++at) {
            _stage.draft.Add<ProductPriceTable>({_row.PriceIndex, int(at) + 1, profits[at], costs[at]}, _entry.Where());
        }
    }

    void AddHires() const
    {
        // Every hire of a product costs the same, and with zero hires no row is added.
        for (int level = 1; level <= Economy("hires").Integer(); ++level) {
            _stage.draft.Add<ProductHireTable>({.Index = _row.Index * 100 + level,
                                                .GroupIndex = _row.Index,
                                                .Level = level,
                                                .BuyType = int(GoodsType::Money),
                                                .BuyPrice = _product.price * Economy("hireCost").Integer()},
                                               _entry.Where());
        }
    }

    StageFile& _stage;
    const Entry _entry;
    StageFile::Product _product;
    // An alias into _product, so what is written here is part of the product that Read appends. It
    // must be declared after _product.
    ProductTableData& _row = _product.row;
};

} // namespace

void ReadProducts(StageFile& stage)
{
    for (const Entry& entry : stage.file["products"].Items()) {
        ProductReader(stage, entry).Read();
    }
}

} // namespace fizz::content
