/*
 * Runs a row of package pages that turns by drag, by timer or by call. ShowPackages fills the
 * pages from the enabled packages, and SetCenteredPackage makes the turns and wraps at the ends.
 * While _isSwiping is set, swipes, new drags and taps are ignored; Settle clears it and places the
 * row on _currentPackageOrder. A tap goes to the page in view, and a purchase there comes back
 * through OnPurchased, which fills the pages again.
 */
#include "Game/Shop/Screen/ShopPackageCategory.h"

#include "Engine/Base/Clock.h"
#include "Engine/Engine.h"
#include "Engine/Render/Camera.h"
#include "Engine/Widgets/Image.h"
#include "Game/Shop/Screen/ShopPackageElement.h"
#include "Game/Table/ConfigTables.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

constexpr float PackageSwipeTime = 0.3f;
constexpr float AutoScrollTime = 3;

// A drag of this length turns the page; until then the page gives by a few pixels.
constexpr float SwipeThreshold = 0.3f * ReferenceSize.x;
constexpr float DragGive = 15;

} // namespace

void ShopPackageCategory::ShowPackages(ShopType type)
{
    _shopType = _shopType.value_or(type);
    tween::Kill(*packageContentRect);

    UserData& user = UserData::Instance();
    _elementQuantity = 0;
    for (const ShopTableData& row : user.userShopData.currentEnablePackageData) {
        const bool belongsHere = _shopType == ShopType::Shop || int(*_shopType) == row.AddPlace;
        if (belongsHere && user.GetButtonShowState(row.Index) <= ShowButtonState::Shown) {
            // Pages are added but never removed: with five pages and three packages, the loop
            // below hides the last two and their dots.
            if (_elementQuantity == std::ssize(_pages)) {
                _pages.push_back(addPage());
            }
            _pages[size_t(_elementQuantity++)].element->SetElement(row, {this, &ShopPackageCategory::OnPurchased});
        }
    }
    for (int i = 0; const Page& page : _pages) {
        const bool isInUse = i++ < _elementQuantity;
        page.element->node().SetActive(isInUse);
        page.dot->node().SetActive(isInUse);
    }

    node().SetActive(_elementQuantity > 0);
    SetCenteredPackage(0, false);
    _swipeTimer = 0;
}

// The enabled packages are renewed before the pages are filled from them. The type is set by then,
// since ShowPackages alone hands out this callback.
void ShopPackageCategory::OnPurchased()
{
    UserData::Instance().userShopData.InitPackages();
    ShowPackages(*_shopType);
}

void ShopPackageCategory::SwipePackage(bool left)
{
    if (!_isSwiping && _elementQuantity > 1) {
        SetCenteredPackage(_currentPackageOrder + (left ? -1 : 1), true);
    }
}

void ShopPackageCategory::SetCenteredPackage(int index, bool lerp)
{
    // A turn still under way ends through Settle first, while _currentPackageOrder still names its
    // own page.
    tween::Kill(*packageContentRect);
    const int last = _elementQuantity - 1;
    _currentPackageOrder = index < 0 ? last : index > last ? 0 : index;
    for (int i = 0; const Page& page : _pages) {
        page.dot->color = dotColor[i++ == _currentPackageOrder ? 0 : 1];
    }
    if (!lerp || last < 1) {
        return Settle();
    }

    // Over either end, the page that leaves stands beside the one that comes for as long as the turn takes.
    int destination = _currentPackageOrder;
    // With four pages, index 4 puts page 3 in front: the order is 3, 0, 1, 2, and the row jumps to
    // place 0 and slides to 1, where page 0 stands. Settle then restores the order and sets the
    // row to place 0, so page 0 stays in view.
    if (index > last) {
        _pages[size_t(last)].element->node().SetAsFirstSibling();
        PlaceContent(0);
        destination = 1;
    } else if (index < 0) {
        _pages.front().element->node().SetAsLastSibling();
        PlaceContent(float(last));
        destination = last - 1;
    }
    _isSwiping = true;
    SlideTo(destination).OnKill({this, &ShopPackageCategory::Settle});
}

// However a turn ends, it ends here.
void ShopPackageCategory::Settle()
{
    _isSwiping = false;
    for (const Page& page : _pages) {
        page.element->node().SetAsLastSibling();
    }
    PlaceContent(float(_currentPackageOrder));
}

void ShopPackageCategory::PlaceContent(float page)
{
    packageContentRect->SetAnchoredPosition({-PackageWidth * page, 0});
}

Tween ShopPackageCategory::SlideTo(int page)
{
    return tween::AnchoredMove(*packageContentRect, {-PackageWidth * float(page), 0}, PackageSwipeTime)
        .SetEase(Ease::OutCubic);
}

void ShopPackageCategory::Update()
{
    _swipeTimer += Engine::Get().clock().Delta();
    if (_swipeTimer > AutoScrollTime && !_isDragging) {
        _swipeTimer = 0;
        SwipePackage(false);
    }
}

void ShopPackageCategory::OnBeginDrag(const PointerEvent& event)
{
    if (!_isSwiping) {
        _swipeTimer = 0;
        _isDragging = true;
        _dragStartX = event.pressPosition.x;
        tween::Kill(*packageContentRect);
    }
}

void ShopPackageCategory::OnDrag(const PointerEvent& event)
{
    if (!_isDragging) {
        return;
    }
    _swipeTimer = 0;
    // pull is the distance in units of SwipeThreshold, positive to the left. Half the threshold
    // gives 0.5 and moves the row by 7.5 of the 15 pixels; at 1 the page turns, and clearing
    // _isDragging keeps it to one page per drag.
    const float pull = (_dragStartX - event.position.x) / SwipeThreshold;
    PlaceContent(float(_currentPackageOrder) + std::clamp(pull, -1.f, 1.f) * DragGive / PackageWidth);
    if (std::abs(pull) >= 1) {
        _isDragging = false;
        SwipePackage(pull < 0);
    }
}

void ShopPackageCategory::OnEndDrag(const PointerEvent&)
{
    _isDragging = false;
    _swipeTimer = 0;
    // A turn started by this drag runs on; a shorter drag, or one with a single page, slides back.
    if (!_isSwiping) {
        tween::Kill(*packageContentRect);
        SlideTo(_currentPackageOrder);
    }
}

void ShopPackageCategory::OnPointerClick(const PointerEvent&)
{
    if (!_isSwiping) {
        _pages.at(size_t(_currentPackageOrder)).element->OnClick();
    }
}

} // namespace fizz
