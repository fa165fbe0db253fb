/*
 * Dresses a bird preview and swaps whole bodies, and checks that nothing stale is left over.
 * Vehicles and bodies arrive some steps after they are asked for, so these tests ask twice in a
 * row and then step, and only the second request may have an effect. Costume rows come from a
 * small table filled in by the fixture.
 */
#include "Game/Character/BirdBody.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Character/BirdBodyManager.h"
#include "Game/Character/CharacterManager.h"
#include "Game/Character/Templates/CharacterTemplates.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/PrefabManager.h"
#include "Game/Table/CostumeTables.h"
#include "Support/EngineTest.h"
#include "Support/TestTables.h"

namespace fizz {
namespace {

class BirdBodyTest : public test::EngineTest {
protected:
    static constexpr int Blush = 50001;
    static constexpr int Robot = GameConfig::RobotCleanerIndex;
    static constexpr int Cloud = GameConfig::CupidCloudIndex;

    BirdBodyTest()
    {
        test::SetRows<CostumePartTable>({{Blush, 1, PartType::Bird_Cheek, "ff0000"},
                                         {Robot, 1, PartType::Part_Vehicle_Rear, ""},
                                         {Cloud, 1, PartType::Part_Vehicle_Front, ""}});
        RegisterCharacterTemplates(PrefabManager::Register());
    }

    // Members are made before the constructor's body runs, so the preview is built before the rows
    // and templates above are set.
    BirdBody& body = BuildBirdPreview(Root(), {}, 1);
};

TEST_F(BirdBodyTest, TheBareColourComesBackHoweverOftenTheDressedBodyWasSetUp)
{
    // A reference, so each check below reads the sprite's colour of that moment.
    const Color& cheeks = body.colorSprites.at(PartType::Bird_Cheek)->color;
    body.SetHeadCostume(Blush);
    // A cheek part does not belong to the head, so this call leaves it alone.
    EXPECT_EQ(cheeks, Color::White());
    body.SetBodyCostume(Blush);
    EXPECT_EQ(cheeks, Color::Hex(0xff0000));

    // Set up again while the cheeks are red: red must not be taken for the bare colour that
    // costume 0 brings back.
    body.InitBirdBody(true);
    body.SetBodyCostume(0);
    EXPECT_EQ(cheeks, Color::White());
}

TEST_F(BirdBodyTest, OfTwoVehiclesOnTheirWayTheNewerShowsAndIsKeptForNextTime)
{
    std::vector<Animator*> arrived;
    const auto note = [&](Animator* animator) { arrived.push_back(animator); };
    body.SetVehicle(Robot, note);
    body.SetVehicle(Cloud, note);
    Step(2);
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(arrived[0]->node().Parent(), body.spawnFrontPos.Get());
    // The overtaken vehicle belongs at the rear and must not turn up there late.
    EXPECT_TRUE(body.spawnRearPos->Children().empty());

    // Taking the vehicle off stops it but keeps it, so the next request gets the same animator.
    body.SetVehicle(-1);
    EXPECT_FALSE(arrived[0]->IsRunning());
    body.SetVehicle(Cloud, note);
    Step(2);
    EXPECT_EQ(arrived.at(1), arrived[0]);
    EXPECT_TRUE(arrived[0]->IsRunning());
}

TEST_F(BirdBodyTest, EveryColourHasABodyAndOfTwoOnTheirWayTheNewerWins)
{
    Spawn<CharacterManager>();
    auto& bodies = Spawn<BirdBodyManager>();
    bodies.bodyParent = bodies.node();
    // The first value of the enum is left out.
    for (const BirtColorType type : EnumValues<BirtColorType>() | std::views::drop(1)) {
        bodies.SetBirdColor(type, [] { ADD_FAILURE() << "an overtaken request called back"; });
        bodies.SetBirdColor(ToString(type));
        Step(2);
        // Exactly one child in every round: the previous body is gone and the overtaken one never
        // came.
        ASSERT_EQ(bodies.node().Children().size(), 1u);
        EXPECT_EQ(bodies.currentBirdBody->crestSprite->sprite.Name(),
                  type == BirtColorType::Bird_Base_2 ? "Bird_Guard_Crest" : ToString(type) + "_Crest");
    }
}

} // namespace
} // namespace fizz
