/*
 * Hands out goods and items, jumps to a stage, and adds the stage, the player's wealth and the
 * purchases to the state report. Both commands read their arguments first and then insist on a
 * loaded game.
 */
#include "Drive/Driver.h"
#include "Game/Core/GameScene.h"
#include "Game/InGame/StageObject.h"
#include "Game/UserData/UserData.h"

// Short cuts that set a game up, and the state of its stage.
namespace fizz::drive {
namespace {

void RequireLoadedGame()
{
    if (!GameScene::Instance()->IsLoadComplete()) {
        throw CommandError("the game has not started");
    }
}

void Give(Driver&, Arguments& arguments)
{
    const int id = arguments.Integer();
    const std::optional<BigInt> amount = BigInt::Parse(arguments.Word());
    if (!amount) {
        throw CommandError("the amount must be a whole number");
    }
    RequireLoadedGame();
    // Only these two grow beyond 32 bits.
    if (const auto goods = GoodsType(id); goods == GoodsType::Money || goods == GoodsType::Dia) {
        UserData::Instance().AddGoods(goods, *amount);
    } else {
        // Everything else is added as an int, under the id as it was given.
        UserData::Instance().AddItems(id, amount->ToInt());
    }
}

// It ends when that stage has started.
void JumpToStage(Driver& driver, Arguments& arguments)
{
    const int id = arguments.Integer();
    RequireLoadedGame();
    // Comes after the load check, as the table is filled by loading.
    if (!GetTable<StageTypeTable>().Contains(id)) {
        throw CommandError(fmt::format("there is no stage {}", id));
    }
    // Gets any loading or stage switch under way out of the way before the move.
    driver.Run("start");
    GameScene::Instance()->MoveStage(ThemaOf(id), id);
    driver.Run("start");
}

void SetGameFields(Driver&, Json& state)
{
    const UserData& user = UserData::Instance();
    const GameScene& game = *GameScene::Instance();
    std::vector<int> bought = user.userStageData.GetPurchasedFacilitys();
    // Zeros are dropped and the rest sorted in a vector of its own, so the report does not depend
    // on the order of purchase, which `expect` would otherwise notice.
    std::erase(bought, 0);
    std::ranges::sort(bought);

    state.Set("stage", user.userStageData.stageIndex);
    // Written as text, since the amount may outgrow a number: `expect` needs "500" in quotes here.
    state.Set("money", user.GetGoods(GoodsType::Money).ToString());
    state.Set("gems", user.GetGoods(GoodsType::Dia).ToString());
    state.Set("customers", game.currentCustomers.size());
    state.Set("staff", game.currentStaffs.size());
    state.Set("bought", Json::Array(bought.begin(), bought.end()));
}

} // namespace

void AddStageCommands(Commands& commands)
{
    commands.byName["give"] = Give;
    commands.byName["stage"] = JumpToStage;
    commands.stateFields.push_back(SetGameFields);
}

} // namespace fizz::drive
