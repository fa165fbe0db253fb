/*
 * Builds a bird as a tree of joints and sprite pieces, and gives BirdBody references to the pieces
 * that take clothes or colours. BuildBirdRig lays out the shadow, the vehicle points, the feet and
 * the trunk; AddTrunk then adds the wings, the feathers, the clothing slots and the face. The
 * order of the calls is the drawing order, so moving a call changes what covers what. The joint
 * names matter as much, since the clips find their nodes by them.
 */
#include "Game/Character/Templates/BirdRig.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Node.h"
#include "Game/Character/BirdBody.h"

// Places are the joints that art/Bird/birds.svg lists, in its pixels. All pieces share one z, so later ones are in
// front.
namespace fizz {
namespace {

using namespace bird;

// Takes the place in art pixels and divides it by PixelsPerUnit, so the numbers below can be
// compared with the drawing directly.
Node& AddJoint(Node& parent, std::string name, Vec2 pixels = {})
{
    return parent.AddChild(std::move(name), pixels / PixelsPerUnit);
}

SpriteRenderer& AddPiece(Node& parent, std::string name, std::string_view sprite, Vec2 pixels = {})
{
    return AddJoint(parent, std::move(name), pixels).Add<SpriteRenderer>(sprite);
}

// A piece that shows only in the clips that ask for it.
void AddHiddenPiece(Node& parent, std::string name, std::string_view sprite, Vec2 pixels = {})
{
    // Hidden by a pose opacity of 0 while the node stays active, so a clip can show the piece
    // through its opacity alone.
    AddPiece(parent, std::move(name), sprite, pixels).node().SetPose({.opacity = 0});
}

// An empty place for clothing: the piece has no sprite yet, and is filed under its part type so
// that it can be found and filled.
void AddSlot(BirdBody::Parts& parts, PartType type, Node& parent, Vec2 pixels = {})
{
    parts[type] = AddPiece(parent, ToString(type), "", pixels);
}

// The sleeve hangs from the wing, not the trunk, so it follows each flap and shares the wing's
// mirroring.
Node& AddWing(BirdBody& body, Node& trunk, const char* name, const std::string& sprite, Vec2 pixels, PartType sleeve)
{
    SpriteRenderer& wing = AddPiece(trunk, name, sprite, pixels);
    body.armSprites.push_back(wing);
    AddSlot(body.bodyPartSprites, sleeve, wing.node());
    return wing.node();
}

void AddFace(BirdBody& body, Node& face)
{
    constexpr Vec2 Beak{0, -8};
    body.colorSprites[PartType::Bird_Cheek] = AddPiece(face, "Cheeks", "Bird_Cheeks");
    AddSlot(body.headPartSprites, PartType::Cloth_Mask, face);
    AddPiece(face, Joint::OpenEyes, "Bird_Eyes_Open");
    AddHiddenPiece(face, Joint::HappyEyes, "Bird_Eyes_Happy");
    AddHiddenPiece(face, Joint::ClosedEyes, "Bird_Eyes_Closed");
    AddSlot(body.headPartSprites, PartType::Cloth_Glasses, face);
    AddPiece(face, "Beak", "Bird_Beak", Beak);
    AddHiddenPiece(face, Joint::OpenBeak, "Bird_Beak_Open", Beak);
    AddSlot(body.headPartSprites, PartType::Cloth_Mouth, face, Beak);
}

void AddTrunk(BirdBody& body, Node& trunk, BirtColorType type)
{
    // Of the two plain bodies the first is the player's, and the second the guard's, in uniform.
    const std::string art = type == BirtColorType::Bird_Base_2 ? "Bird_Guard" : ToString(type);
    // Asks the type's own name and not art, which for Bird_Base_2 is already "Bird_Guard" and
    // would fail the test. A pear-shaped body has its crown at 96 pixels instead of 88, and its
    // face at 64 instead of 58.
    const bool isPear = ToString(type).starts_with("Bird_Base_2");
    const Vec2 crownAt{1, isPear ? 96 : 88};
    constexpr Vec2 Neck{-11, 38};

    // The back of a cap comes first in the trunk, behind the head, while its front is added after
    // the crest.
    AddSlot(body.headPartSprites, PartType::Cloth_Cap_Back, trunk, crownAt);
    // Both wings use one drawing; the scale of -1 in x mirrors the far one.
    AddWing(body, trunk, Joint::FarWing, art + "_Wing", {-30, 42}, PartType::Bird_Arm_Cloth_R).SetLocalScale({-1, 1});
    AddPiece(trunk, Joint::Tail, art + "_Tail", {36, 34});
    AddSlot(body.bodyPartSprites, PartType::Cloth_Back, trunk, {34, 46});
    body.colorSprites[PartType::Cloth_Head_Color] = AddPiece(trunk, "Feathers", art + "_Body");

    AddSlot(body.bodyPartSprites, PartType::Cloth_Top, trunk);
    SpriteRenderer& collar = AddPiece(trunk, "Collar", "Bird_Collar");
    // Starts transparent, so a bird without a coloured top shows no collar.
    collar.color.a = 0;
    body.colorSprites[PartType::Cloth_Top_Line] = collar;
    AddSlot(body.bodyPartSprites, PartType::Cloth_Neck, trunk, Neck);

    AddFace(body, AddJoint(trunk, Joint::Face, {-11, isPear ? 64 : 58}));
    Node& crown = AddJoint(trunk, Joint::Crown, crownAt);
    body.crestSprite = AddPiece(crown, "Crest", art + "_Crest");
    AddSlot(body.headPartSprites, PartType::Cloth_Cap, crown);

    AddWing(body, trunk, Joint::NearWing, art + "_Wing", {22, 42}, PartType::Bird_Arm_Cloth_L);
    AddSlot(body.bodyPartSprites, PartType::Cloth_Neck_Front, trunk, Neck);
}

} // namespace

BirdBody& BuildBirdRig(Node& parent, BirtColorType type)
{
    Node& node = parent.AddChild("Bird");
    auto& body = node.Add<BirdBody>();
    // The shadow hangs from the root and not from Rider, so it stays down when the bird leaves the
    // ground.
    body.shadowSprite = AddPiece(node, Joint::Shadow, "Bird_Shadow");
    body.shadowSprite->layer = layer::World - 1;

    // The rear vehicle point is made before the rider and the front one after it, so that a
    // vehicle's parts can enclose the bird.
    body.spawnRearPos = AddJoint(node, ToString(PartType::Part_Vehicle_Rear));
    Node& rider = AddJoint(node, Joint::Rider);
    AddPiece(rider, Joint::FarFoot, "Bird_Foot", {-11, 14});
    AddPiece(rider, Joint::NearFoot, "Bird_Foot", {13, 14});
    AddTrunk(body, AddJoint(rider, Joint::Trunk), type);
    body.spawnFrontPos = AddJoint(node, ToString(PartType::Part_Vehicle_Front));

    AddHiddenPiece(node, Joint::Snore, "Fx_Zzz", {-40, 95});
    return body;
}

} // namespace fizz
