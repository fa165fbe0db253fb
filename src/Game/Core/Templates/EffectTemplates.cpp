/*
 * Describes each particle effect as data and registers one builder per effect type with the prefab
 * manager. The small recipe functions each return a single Emitter, EmittersOf combines them into
 * the list for a type, and BuildEffect puts that list on a node with Particles and EffectItem.
 * Bursts end by themselves, while the auras loop. To change how an effect looks, change its
 * numbers in EmittersOf or the recipe that they go to.
 */
#include "Game/Core/Templates/EffectTemplates.h"

#include "Engine/Animation/Particles.h"
#include "Game/Core/EffectItem.h"
#include "Game/Core/PrefabManager.h"

namespace fizz {
namespace {

// The tints that EmittersOf hands to the recipes. Puffs and Clockface set no colours, so they keep
// the emitter's default.
constexpr Color Coral = Color::Hex(0xff6b5e);
constexpr Color Gold = Color::Hex(0xffcf3f);
constexpr Color Green = Color::Hex(0x6cc95f);
constexpr Color Blue = Color::Hex(0x6cb6f0);
constexpr Color Violet = Color::Hex(0xb58cf0);

// A cloud that bursts from a patch of that size.
Emitter Puffs(int count, Vec2 patch, float width)
{
    // The area is centred half its height up, so the patch stands on the node's origin instead of
    // straddling it: a patch 0.7 high reaches from 0 to 0.7. Widths spread around the one asked
    // for, so 0.8 gives puffs of 0.56 to 0.88.
    return {.sprite = Sprite::Named("Fx_Puff"),
            .burst = count,
            .area = Box::Around({0, patch.y / 2}, patch),
            .speed = {1.5f, 3.5f},
            .gravity = {0, 1.5f},
            .drag = 5,
            .life = {0.45f, 0.7f},
            .width = {0.7f * width, 1.1f * width},
            .endScale = 0.1f,
            .scaleEase = Ease::InQuad,
            .fadeFrom = 0.8f,
            .rotation = {-30, 30}};
}

// Bits that are thrown up and tumble down.
Emitter Fountain(std::string_view sprite, int count, float speed, std::vector<Color> colors)
{
    // The slowest bit starts at 60% of the speed, so a speed of 9 gives 5.4 to 9. The directions
    // fan 45 degrees to either side of straight up, and the negative gravity brings the bits down
    // again.
    return {.sprite = Sprite::Named(sprite),
            .colors = std::move(colors),
            .burst = count,
            .area = Box::Around({0, 0.5f}, {0.5f, 0.2f}),
            .direction = {45, 135},
            .speed = {0.6f * speed, speed},
            .gravity = {0, -10},
            .drag = 1.5f,
            .life = {0.6f, 1},
            .width = {0.16f, 0.28f},
            .rotation = {0, 360},
            .spin = {-400, 400}};
}

Emitter Ring(float width, Color color)
{
    // Starts at a quarter of the width and grows fourfold, so `width` is the size at the end:
    // Ring(2) opens at 0.5 and ends at 2. Change the divisor and endScale together.
    return {.sprite = Sprite::Named("Fx_Ring"),
            .colors = {color},
            .burst = 1,
            .area = Box::Around({0, 0.4f}, {}),
            .life = 0.35f,
            .width = width / 4,
            .endScale = 4,
            .fadeFrom = 0.3f};
}

// Signs that keep rising around whatever is boosted.
Emitter Aura(std::string_view sprite, Color color, float spread)
{
    // A rate and a loop take the place of a burst, so this emitter does not run out. At 4 a second
    // and lives of 0.6 to 0.8 seconds, about three signs are up at a time.
    return {.sprite = Sprite::Named(sprite),
            .colors = {color},
            .perSecond = 4,
            .loops = true,
            .area = Box::Around({0, 0.3f}, {spread, 0.4f}),
            .direction = 90,
            .speed = {0.8f, 1.2f},
            .life = {0.6f, 0.8f},
            .width = {0.18f, 0.26f},
            .endScale = 0.6f,
            .fadeFrom = 0.5f};
}

Emitter Clockface()
{
    // A single sign that springs from 0.2 to 0.7 wide (0.2 times 3.5) and starts to fade after
    // three quarters of its life.
    return {.sprite = Sprite::Named("Fx_Clock"),
            .burst = 1,
            .direction = 90,
            .speed = 1.5f,
            .drag = 2,
            .life = 1,
            .width = 0.2f,
            .endScale = 3.5f,
            .scaleEase = Ease::OutElastic,
            .fadeFrom = 0.75f};
}

std::vector<Emitter> EmittersOf(VFX_Type type)
{
    switch (type) {
    case VFX_Type::VFX_Smoke_02:
        return {Puffs(10, {1, 0.7f}, 0.8f), Fountain("Fx_Star", 6, 6, {Gold})};
    case VFX_Type::VFX_Smoke_03:
        return {Puffs(16, {1.8f, 1.2f}, 1), Fountain("Fx_Confetti", 26, 9, {Coral, Gold, Green, Blue, Violet})};
    case VFX_Type::VFX_Buff_CH:
        // Two loops run side by side, so 8 signs a second rise in all.
        return {Aura("Fx_Spark", Gold, 1.1f), Aura("Fx_Arrow", Gold, 1)};
    case VFX_Type::VFX_Buff_NPC:
        return {Aura("Fx_Arrow", Green, 0.9f)};
    case VFX_Type::VFX_Spawn_NPC:
        return {Ring(2, Color::White()), Puffs(12, {0.5f, 0.9f}, 0.8f), Fountain("Fx_Star", 8, 6, {Gold, Blue})};
    case VFX_Type::VFX_Change_CH:
        return {Ring(1.8f, Violet), Puffs(8, {0.5f, 0.9f}, 0.7f), Fountain("Fx_Spark", 10, 5, {Gold, Violet})};
    case VFX_Type::VFX_ForceMachine:
        return {Ring(2.2f, Gold), Fountain("Fx_Bolt", 7, 6, {Gold})};
    case VFX_Type::VFX_Buff_Machine:
        return {Aura("Fx_Bolt", Gold, 1.5f)};
    case VFX_Type::VFX_Clock:
        return {Clockface()};
    }
    // A type without a case gets no emitters. BuildEffect still makes a node for it, which shows
    // nothing.
    return {};
}

Node& BuildEffect(Node& parent, VFX_Type type)
{
    Node& node = parent.AddChild(std::string(ToString(type)), {}, -0.1f);
    // Switched off before the components go on, so the node is not active while it is being put
    // together. Whoever takes it has to activate it.
    node.SetActive(false);
    node.Add<Particles>(EmittersOf(type)).layer = layer::Effects;
    node.Add<EffectItem>();
    return node;
}

} // namespace

void RegisterEffectTemplates(PrefabManager& prefabs)
{
    for (const VFX_Type type : EnumValues<VFX_Type>()) {
        // The type is captured by value, because a builder that is kept outlives the loop
        // variable. The written return type matters too: without it the lambda would return a Node
        // by value, not the node that was built.
        prefabs.RegisterEffect(type, [type](Node& parent) -> Node& { return BuildEffect(parent, type); });
    }
}

} // namespace fizz
