/*
 * Builds a workbench page with a grid of birds, one for each colour type, that are played by hand.
 * AddBird gives each bird a rig, an animator and a product stack, and lists the last two in the
 * viewer component. Held letters and the space bar then act on every listed animator, and the Add
 * and Clear buttons on every listed stacker.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Base/Parse.h"
#include "Engine/Input/Input.h"
#include "Game/Character/BirdAnimation.h"
#include "Game/Character/BirdBody.h"
#include "Game/Character/Templates/BirdRig.h"
#include "Game/Core/PrefabManager.h"
#include "Game/InGame/Product.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/UI/Kit/Kit.h"
#include "Workbench/Workbench.h"

namespace fizz::workbench {
namespace {

// Tries the birds' animations with the keyboard, and their stacks with two buttons.
class animatorPlayer : public Component, public KeyHandler {
public:
    std::vector<Ref<Animator>> animators;
    std::vector<Ref<ProductStacker>> stackers;
    Ref<InputField> inputField;
    bool isHold = false;

    void AddProduct()
    {
        // Text that is no number, or a number missing from the product table, is ignored, so
        // nothing below sees an unknown product.
        const std::optional<int> index = ParseInt(inputField->text());
        if (!index || !GetTable<ProductTable>().Contains(*index)) {
            return;
        }
        for (const Ref<ProductStacker>& stacker : stackers) {
            // Each stack gets a product of its own, because a node has one parent. It is placed at
            // its parent's origin before the stacker takes it.
            Product* product = PrefabManager::Instance()->GetPrefab<Product>(KEY_Product, stacker->node());
            product->SetProductData(*index);
            product->node().SetLocalPosition({});
            stacker->Push(product);
        }
    }

    void RemoveAllButton()
    {
        for (const Ref<ProductStacker>& stacker : stackers) {
            stacker->Kill();
        }
    }

private:
    void Start() override
    {
        // The stackers are initialised here because AddBird adds them to the list only after this
        // component has been made.
        for (const Ref<ProductStacker>& stacker : stackers) {
            stacker->Init({});
        }
    }

    // The keys are the viewer's whenever the field does not have them. A held letter plays its state on every bird
    // in every frame, and of several the last one wins; a body without that state stays as it is.
    void Update() override
    {
        Input& input = Input::Get();
        if (!input.KeyboardOwner()) {
            input.SetKeyboardOwner(&node());
        }
        // Checked again after the claim above, so that typing a product number in the field does
        // not also play animations.
        if (input.KeyboardOwner() != &node()) {
            return;
        }
        // The order of the table settles which state wins: with Q and W both held, Run is played
        // after Idle.
        static constexpr std::pair<char, const char*> HeldStates[] = {
            {'q', bird::State::Idle}, {'w', bird::State::Run}, {'e', "Cat_Sleep"}, {'r', "Cat_WakeUp"}};
        for (const auto& [letter, state] : HeldStates) {
            if (input.IsLetterHeld(letter)) {
                for (const Ref<Animator>& animator : animators) {
                    animator->Play(state);
                }
            }
        }
    }

    // Space holds the birds' arms up, or lets them down.
    void OnText(std::string_view typed) override
    {
        // Only a space that arrives alone counts, and each one flips the hold.
        if (typed != " ") {
            return;
        }
        isHold = !isHold;
        for (const Ref<Animator>& animator : animators) {
            animator->overlayWeight = isHold ? 1 : 0;
        }
    }

    // Nothing to do here: letters are polled in Update, and the space bar comes through OnText.
    void OnKey(KeyCode) override {}
};

void AddBird(animatorPlayer& viewer, Node& cell, BirtColorType type)
{
    Node& bird = cell.AddChild("Bird", {0, -70});
    // From here on the bird's children are placed in world units, not pixels: at 100 pixels to the
    // unit, the stack's offset of (-0.45, 0.35) would be 45 pixels left and 35 up.
    bird.SetLocalScale(PixelsPerUnit);
    // The rig is built before the animator is added, so that its parts are there for the graph to
    // move.
    BuildBirdRig(bird, type);
    viewer.animators.emplace_back(bird.Add<Animator>(BirdGraph()));

    auto& stacker = bird.AddChild("Stack", {-0.45f, 0.35f}).Add<ProductStacker>();
    // The stack's own node is the one place that holds its products.
    stacker.productParents = {stacker.node()};
    viewer.stackers.emplace_back(stacker);
}

} // namespace

Node& BuildAnimationViewer(Node& body)
{
    auto& viewer = body.Add<animatorPlayer>();
    Node& grid = kit::Grid(body, {.flex = 1, .cell = {160, 170}, .columns = 4});
    for (const BirtColorType type : EnumValues<BirtColorType>()) {
        // None stands for no colour, so it gets no cell. The others fill rows of four, and a fifth
        // would start the second row.
        if (type != BirtColorType::None) {
            AddBird(viewer, kit::Area(grid, std::string(ToString(type))), type);
        }
    }
    kit::Note(body, "Hold Q idle, W run, E sleep, R wake up; Space hold");

    Node& row = kit::Row(body);
    // AddProduct reads the field through this reference, so it must be set before the button can
    // be pressed.
    viewer.inputField = kit::InputField(row, "Product", "10111");
    kit::Button(row, "Add", {.name = "Add", .size = kit::ButtonSize::Small})
        .AddListener(&viewer, &animatorPlayer::AddProduct);
    kit::Button(row, "Clear", {.name = "Clear", .size = kit::ButtonSize::Small, .scheme = kit::Scheme::RED})
        .AddListener(&viewer, &animatorPlayer::RemoveAllButton);
    return body;
}

} // namespace fizz::workbench
