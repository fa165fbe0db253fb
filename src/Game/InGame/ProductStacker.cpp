/*
 * Keeps three records in step: the list of items, the count of landed ones and the count that
 * includes those in flight. Push books room and starts a tween; when that tween is killed, Land
 * counts the item, lays it out and calls the owner. Pop takes an item out and closes the gap it
 * leaves. The TryPush and TryPop methods put checks for room, product and cool-down in front of
 * these two. Init has to run first, since it sets the flight time, the row height and the
 * callbacks.
 */
#include "Game/InGame/ProductStacker.h"

#include "Engine/Animation/Animator.h"
#include "Game/Character/Player.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/HapticManager.h"
#include "Game/Core/SoundManager.h"
#include "Game/InGame/Product.h"

#include <cmath>
#include <limits>

namespace fizz {
namespace {

constexpr float CooldownTolerance = 0.01f;
constexpr float LeanSeconds = 0.35f;
constexpr float SettleSeconds = 0.2f;
constexpr float LeanPerSpeed = 0.125f;
constexpr float TiltPerItem = -3;

bool Matches(const Ref<Product>& product, int productIndex)
{
    // An index of 0 or below matches every entry, even an empty reference, which is why Pop tests
    // again what it has found.
    return productIndex <= 0 || (product && product->productData.Index == productIndex);
}

int HighestRow(ProductStacker::Layout layout)
{
    switch (layout) {
    case ProductStacker::Layout::Counter:
        return int(GameConfig::Const_Product_Stack_Max_Counter());
    case ProductStacker::Layout::Display:
        // Rows count from 0, so a display has two of them, and later items share the upper one.
        return 1;
    case ProductStacker::Layout::Plain:
        break;
    }
    return std::numeric_limits<int>::max();
}

} // namespace

void ProductStacker::Init(Setup setup)
{
    // The config values and the row height are read once. Later calls empty the stack and replace
    // its product, capacity, animator and callbacks.
    if (!std::exchange(_isInit, true)) {
        _tweenProcessTime = GameConfig::Time_Product_Stack_Speed();
        _maxCooltime = GameConfig::Time_Product_Stack_Cooltime();
        _productHeight = setup.layout == Layout::Counter ? GameConfig::Const_Product_Stack_Height_Counter()
                                                         : GameConfig::Const_Product_Stack_Height();
        _highestRow = HighestRow(setup.layout);
    }
    Kill();
    _currentProductIndex = setup.productIndex;
    maxProductCount = int(productParents.size());
    _parentAnimator = setup.parentAnimator;
    _pushCB = std::move(setup.pushCB);
    _popCB = std::move(setup.popCB);
}

// The books are closed first, so that an item killed in flight does not land.
void ProductStacker::Kill()
{
    StopShakeStacker();
    _stackProducts.clear();
    _flyingProducts.clear();
    _tempProductCount = 0;
    for (const Ref<Node>& column : productParents) {
        for (Product* product : column->GetAllInChildren<Product>()) {
            product->Kill();
        }
    }
    SetCurrentProductCount(0);
    // Nothing is left to lay out, but this call also switches the carrying pose off and refreshes
    // the player's animation.
    SortStacks();
}

int ProductStacker::SetMaxProductCount(int individualAddValue, int addValue)
{
    // Worked out anew from the columns, so the arguments are totals and not increments: 4 columns
    // with 2 and 3 give 9, however often this is called.
    maxProductCount = int(productParents.size()) + individualAddValue + addValue;
    return maxProductCount;
}

bool ProductStacker::CanPush(int productIndex) const
{
    return (_currentProductIndex <= 0 || productIndex == _currentProductIndex) && !IsMax();
}

bool ProductStacker::CanPop(int productIndex) const
{
    // A carried stack also lists items in flight, so the count demands that at least one has
    // landed. The match itself may still be flying.
    return _currentProductCount > 0 &&
           std::ranges::any_of(_stackProducts, [&](const auto& product) { return Matches(product, productIndex); });
}

Product* ProductStacker::Top() const
{
    return _stackProducts.empty() ? nullptr : _stackProducts.back().Get();
}

// A shelf that is full of items still on their way will hold the first of them at its bottom.
bool ProductStacker::IsExpensiveProduct() const
{
    const std::vector<Ref<Product>>& items = _stackProducts.empty() ? _flyingProducts : _stackProducts;
    return !items.empty() && items.front() && items.front()->productData.MakeMachine > 0;
}

bool ProductStacker::Push(Product* product)
{
    if (!product) {
        return false;
    }
    GiveFeedback(true);
    // Comes before the new item joins the list, so that the settling tweens leave its flight
    // alone.
    ReturnShakeStacker();

    // Items that fly in together aim at the first free place; each landing lays them out again.
    const int order = _currentProductCount;
    ++_tempProductCount;
    // HandTo kills the node's tweens, so it has to come before the new flight starts.
    product->HandTo(GetStackParentTransform(order));
    _flyingProducts.emplace_back(product);
    if (isScale) {
        _stackProducts.emplace_back(product);
    }

    // Landing hangs on the tween's kill, so a flight that Pop cuts short still gets its
    // bookkeeping.
    tween::LocalMove(product->node(), GetStackLocalPosition(order), _tweenProcessTime)
        .SetEase(GameConfig::StackEase)
        .OnKill({this, [this, product] { Land(*product); }});
    return true;
}

Product& ProductStacker::PushNew()
{
    // With two items landed and one in flight, the new one appears at the foot of the column for
    // place 3, then flies to place 2, because Push aims by the landed count.
    Product& product = Product::Make(_currentProductIndex, GetStackParentTransform(_tempProductCount));
    Push(&product);
    return product;
}

void ProductStacker::Land(Product& product)
{
    // An item that is no longer listed as flying was cleared by Kill and must not be counted.
    if (std::erase(_flyingProducts, Ref<Product>(product)) == 0) {
        return;
    }
    // A carried stack has listed the item since Push; adding it here too would list it twice.
    if (!isScale) {
        _stackProducts.emplace_back(product);
    }
    SetCurrentProductCount(_currentProductCount + 1);
    // LayOutFrom stops at the landed count, so the count has to rise first: going from 4 to 5 lays
    // out place 4.
    LayOutFrom(_currentProductCount - 1);
    _pushCB(product.productData.Index);
}

Product* ProductStacker::Pop(int productIndex)
{
    const auto found = std::find_if(_stackProducts.rbegin(), _stackProducts.rend(),
                                    [&](const Ref<Product>& product) { return Matches(product, productIndex); });
    if (found == _stackProducts.rend() || !*found) {
        return nullptr;
    }
    Product* product = found->Get();
    // Turns the reverse iterator into an index from the bottom: for the top one of 5 items the
    // distance to rend is 5, which gives 4.
    const int order = int(_stackProducts.rend() - found) - 1;

    // A carried item may still be flying in: it lands first.
    tween::Kill(product->node());
    GiveFeedback(false);
    // Follows the kill, because a landing may just have laid the item out at its place.
    product->node().SetLocalPosition({});
    --_tempProductCount;
    _stackProducts.erase(_stackProducts.begin() + order);
    // The owner is called when the list and the count with flying items are already lower, but
    // before the landed count and its signal change.
    _popCB(productIndex);
    SetCurrentProductCount(_currentProductCount - 1);
    // The items above the gap move down one place: after taking place 2 of 5, places 2 and 3 are
    // laid out again.
    LayOutFrom(order);
    return product;
}

bool ProductStacker::TryPush(ProductStacker* target)
{
    // Pop changes this stack, so it stands last, behind the checks that the target wants the
    // product and has room for it.
    if (!target || !CanPop(target->_currentProductIndex) || target->IsMax() || !HasCooledDown(currentPopCooltime) ||
        !target->Push(Pop(target->_currentProductIndex))) {
        return false;
    }
    currentPopCooltime = 0;
    return true;
}

bool ProductStacker::TryPush(std::span<const Ref<ProductStacker>> targets)
{
    bool hasPushed = false;
    for (const Ref<ProductStacker>& target : targets) {
        // Every target is tried, but a transfer sets the pop time to 0. With a cool-down above a
        // hundredth of a second, the first target that accepts is the only one served in a call.
        hasPushed |= TryPush(target.Get());
    }
    return hasPushed;
}

bool ProductStacker::TryPop(ProductStacker* source)
{
    // The source gives its item up only after this stack has shown that it can take it; otherwise
    // the item would belong to neither.
    return source && !IsMax() && HasCooledDown(currentPushCooltime) && source->CanPop(_currentProductIndex) &&
           TryPop(source->Pop(_currentProductIndex));
}

bool ProductStacker::TryPop(Product* product)
{
    // Push stands last because it acts at once. A null product fails there and leaves the
    // cool-down running.
    if (IsMax() || !HasCooledDown(currentPushCooltime) || !Push(product)) {
        return false;
    }
    currentPushCooltime = 0;
    return true;
}

bool ProductStacker::HasCooledDown(float cooltime) const
{
    // The tolerance lets a transfer through slightly early: with a cool-down of 0.2, a time of
    // 0.195 passes.
    return cooltime > _maxCooltime - CooldownTolerance;
}

void ProductStacker::GiveFeedback(bool isPush) const
{
    if (currentPlayer) {
        PlaySound(isPush ? SFXType::SFX_Player_Stack : SFXType::SFX_Product_Display);
        HapticManager::Vibrate_Pop();
    }
}

void ProductStacker::SetCurrentProductCount(int count)
{
    // The new count is stored before the signal, so listeners read it from the stack as well. An
    // unchanged count sends nothing.
    if (std::exchange(_currentProductCount, count) != count) {
        onProductCountChanged(count);
    }
}

// A counter's pile can hold thousands of coins, so only the places that have changed are laid out.
void ProductStacker::LayOutFrom(int firstOrder)
{
    // The list of a carried stack can be longer than the landed count. Stopping at the lower of
    // the two keeps the loop away from items still in flight.
    for (int order = firstOrder; order < std::min(_currentProductCount, StackProductsCount()); ++order) {
        // Trash that the stage has cleared away is back in its pool.
        const Ref<Product>& product = _stackProducts[order];
        if (product && product->node().IsActive()) {
            product->node().SetParent(GetStackParentTransform(order), Node::Keep::Local);
            product->node().SetLocalPosition(GetStackLocalPosition(order));
        }
    }
    for (const Ref<Product>& flying : _flyingProducts) {
        if (flying) {
            flying->node().SetAsLastSibling();
        }
    }
    // IsZero counts flying items too, so the pose stays when the last landed item goes while
    // another is on its way.
    if (_parentAnimator) {
        _parentAnimator->overlayWeight = IsZero() ? 0 : 1;
    }
    if (currentPlayer) {
        currentPlayer->UpdateCurrentAnimation();
    }
}

Node& ProductStacker::GetStackParentTransform(int order) const
{
    // Places go round the columns: with 3 of them, place 7 is in column 7 % 3 = 1 and row 7 / 3 =
    // 2. A stack without columns uses its own node, at row 0.
    return productParents.empty() ? node() : *productParents[size_t(order) % productParents.size()];
}

Vec2 ProductStacker::GetStackLocalPosition(int order) const
{
    return {0, _productHeight * float(RowOf(order))};
}

int ProductStacker::RowOf(int order) const
{
    return productParents.empty() ? 0 : std::min(order / int(productParents.size()), _highestRow);
}

// Each item leans twice as far as the one below it. The lean waits for what is still flying in.
void ProductStacker::StartShakeStacker(float characterSpeed)
{
    // A filled list means that the pile already leans, so repeated calls while walking do not
    // restart it.
    if (!_shakeStackerMoveList.empty() || !_flyingProducts.empty()) {
        return;
    }
    const float lean = std::min(characterSpeed * LeanPerSpeed, 1.f);
    const int count = StackProductsCount();
    for (int i = 0; i < count; ++i) {
        Node& item = _stackProducts[i]->node();
        // Three items get shares of 0, 1/7 and 3/7, so the bottom one stays put. At speed 4 the
        // lean is 0.5, and the top one moves about 0.21.
        const auto share = float((std::exp2(i) - 1) / (std::exp2(count) - 1));
        _shakeStackerMoveList.push_back(
            tween::Sequence(item)
                .Append(tween::LocalMoveX(item, lean * share, LeanSeconds).SetEase(Ease::Linear))
                .Join(tween::Rotate(item, TiltPerItem * float(i), LeanSeconds).SetEase(Ease::InQuad)));
    }
}

void ProductStacker::ReturnShakeStacker()
{
    if (_shakeStackerMoveList.empty()) {
        return;
    }
    // The leaning tweens drive the same values as the settling ones below, so they are stopped
    // first.
    StopShakeStacker();
    for (const Ref<Product>& product : _stackProducts) {
        tween::LocalMoveX(product->node(), 0, SettleSeconds);
        tween::Rotate(product->node(), 0, SettleSeconds);
    }
}

void ProductStacker::StopShakeStacker()
{
    // The list is emptied as well as killed, since an empty list is what lets the next lean begin.
    for (const Tween& lean : std::exchange(_shakeStackerMoveList, {})) {
        lean.Kill();
    }
}

} // namespace fizz
