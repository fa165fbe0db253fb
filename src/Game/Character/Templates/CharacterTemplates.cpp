/*
 * Assembles the player, the walkers, the customer and the footprint from nodes and components, and
 * registers the builders that are called by address or key. BuildCharacter makes what player and
 * walkers share: a physics body, an animator above the bird, and a load node with the product
 * stack. BuildWalker adds a BirdBodyManager to hold the bird, whereas BuildPlayer puts a fixed rig
 * there itself. Both need BuildCharacter to run first, because it sets the bodyTransform that they
 * use.
 */
#include "Game/Character/Templates/CharacterTemplates.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Character/BirdBody.h"
#include "Game/Character/BirdBodyManager.h"
#include "Game/Character/CharacterAnimatorController.h"
#include "Game/Character/CharacterManager.h"
#include "Game/Character/Customer.h"
#include "Game/Character/DecalEffect.h"
#include "Game/Character/Player.h"
#include "Game/Character/Templates/BirdRig.h"
#include "Game/Character/Templates/VehicleTemplates.h"
#include "Game/Core/PrefabManager.h"
#include "Game/InGame/ClickableObject.h"
#include "Game/InGame/ProductStacker.h"

namespace fizz {
namespace {

// The height of a bird in world units, from which the touch area and the scale of the preview are
// derived.
constexpr float BirdHeight = 1.15f;
constexpr float FeetRadius = 0.25f;
constexpr Vec2 StackPlace{-0.62f, 0.48f};

// A stack leans back as its carrier walks, and must not hide the face.
constexpr float BehindBird = 0.001f;

// Returns the node that moves with what the bird carries.
Node& BuildCharacter(Character& character, std::string tag)
{
    character.node().Add<Body>(Shape::Circle(FeetRadius), std::move(tag));

    // The animator sits here and not on the bird, so one graph moves both the load and whichever
    // bird is put under this node.
    Node& body = character.node().AddChild("Body");
    character.bodyTransform = body;
    character.bodyAnimator = body.Add<Animator>(BirdGraph());
    character.animatorController = body.Add<CharacterAnimatorController>();

    Node& load = body.AddChild(bird::Joint::Load, {}, BehindBird);
    Node& stack = load.AddChild("Stack", StackPlace);
    character.productStacker = stack.Add<ProductStacker>();
    character.productStacker->productParents = {stack.AddChild("Column")};
    return load;
}

// A straw hat tells the owner of the mart from the crowd.
BirdBody& BuildPlayerRig(Node& parent)
{
    BirdBody& body = BuildBirdRig(parent, BirtColorType::Bird_Base_1);
    // The hat takes the place of the crest sprite, so the rig must be built before this line.
    body.crestSprite->sprite = Sprite::Named("Bird_Hat_Straw");
    body.InitBirdBody(true);
    return body;
}

Node& BuildCustomer(Node& parent)
{
    auto& customer = parent.AddChild("Customer").Add<Customer>();
    // Must come before the search for Load below, since BuildWalker creates that node and the
    // result of Find is used unchecked.
    customer.birdBodyManager = BuildWalker(customer, "Customer");

    // The offset outweighs that of the load: 0.001 - 0.002 = -0.001, which brings the bag in front
    // of the bird while the stack stays behind it.
    Node& bag = customer.node().Find(bird::Joint::Load)->AddChild("PaperBag", {-0.5f, 0.08f}, -2 * BehindBird);
    bag.SetLocalScale(0.75f);
    bag.Add<SpriteRenderer>("Paper_Bag");
    customer.paperBag = bag;

    Node& touch = customer.node().AddChild("Touch");
    customer.clickableObject = touch.Add<ClickableObject>();
    // A circle of radius 0.575 centred 0.575 above the feet, so it reaches from the ground to the
    // top of the bird at 1.15.
    customer.clickableObject->boxCollider = touch.Add<Collider>(Shape::Circle(BirdHeight / 2, {0, BirdHeight / 2}));
    return customer.node();
}

Node& BuildFootprint(Node& parent)
{
    Node& node = parent.AddChild("Footprint");
    auto& sprite = node.Add<SpriteRenderer>("Fx_Footprint");
    // One layer below the shadows, which are on World - 1, so a bird's shadow falls over the
    // footprints.
    sprite.layer = layer::World - 2;
    node.Add<DecalEffect>();
    return node;
}

} // namespace

BirdBodyManager& BuildWalker(Chaser& walker, std::string tag)
{
    BuildCharacter(walker, std::move(tag));
    walker.reachRadius = 0.2f;
    auto& bodies = walker.node().Add<BirdBodyManager>();
    bodies.bodyParent = walker.bodyTransform;
    return bodies;
}

Player& BuildPlayer(Node& parent)
{
    auto& player = parent.AddChild("Player").Add<Player>();
    Node& load = BuildCharacter(player, Player::Tag);
    player.birdBody = BuildPlayerRig(*player.bodyTransform);

    // Under the load, so the sign moves with the stack. The animator moves only the child "Sign",
    // which leaves the marker's own place alone, and the marker starts inactive.
    Node& marker = load.AddChild("MaxStack");
    marker.AddChild("Sign").Add<SpriteRenderer>("Stack_Full").layer = layer::Effects;
    marker.Add<Animator>(Clip{.seconds = 0.7f, .loops = true, .tracks = {Swing("Sign", Channel::Y, 0, 0.07f, 0.7f)}});
    marker.SetActive(false);
    player.maxStackObject = marker;
    return player;
}

BirdBody& BuildBirdPreview(Node& parent, Vec2 feet, float height)
{
    Node& node = parent.AddChild("BirdPreview", feet);
    // Turns world units into the parent's pixels: for a height of 230 the scale is 230 / 1.15 =
    // 200.
    node.SetLocalScale(height / BirdHeight);
    BirdBody& body = BuildPlayerRig(node);
    node.Add<Animator>(BirdGraph());
    return body;
}

void RegisterCharacterTemplates(PrefabManager& prefabs)
{
    for (const BirtColorType type : EnumValues<BirtColorType>()) {
        if (type != BirtColorType::None) {
            // The type is captured by value because the template is called long after the loop
            // variable is gone. None has no body and is left out.
            Engine::Get().assets().RegisterTemplate(CharacterManager::BodyAddress(type), [type](Node& parent) -> Node& {
                return BuildBirdRig(parent, type).node();
            });
        }
    }
    RegisterVehicleTemplates();
    prefabs.RegisterPrefab(KEY_Customer, BuildCustomer, 8);
    prefabs.RegisterPrefab(KEY_Effect_Sprite, BuildFootprint, 8);
}

} // namespace fizz
