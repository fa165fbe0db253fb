#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Input/Handlers.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace fizz {

class Image;
class Rect;
class ShopPackageElement;

// The carousel of the packages on offer. It turns by a drag or by itself, and a tap takes up the page in view.
class ShopPackageCategory : public Component, public PointerHandler, public DragHandler {
public:
    // Every package, or only those whose AddPlace says so.
    enum class ShopType { Shop, Employment };

    static constexpr float PackageWidth = 671; // From page to page.

    struct Page {
        Ref<ShopPackageElement> element;
        Ref<Image> dot;
    };

    Ref<Rect> packageContentRect;  // The row of pages, which moves.
    std::function<Page()> addPage; // Builds one more, after the others.
    std::array<Color, 2> dotColor; // Of the page in view, and of the rest.

    // The first call decides the type for good.
    void ShowPackages(ShopType type);

    // An index beyond either end wraps around.
    void SetCenteredPackage(int index, bool lerp);
    void SwipePackage(bool left);

    int CurrentPackageOrder() const { return _currentPackageOrder; }
    int PageCount() const { return _elementQuantity; }

private:
    void Update() override;
    void OnDisable() override { _isDragging = false; }

    bool TakesDrag(Vec2 direction) const override { return std::abs(direction.x) > std::abs(direction.y); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

    void OnPurchased();
    void PlaceContent(float page);
    Tween SlideTo(int page);
    void Settle();

    std::vector<Page> _pages;
    std::optional<ShopType> _shopType;
    int _elementQuantity = 0; // The pages in use.
    int _currentPackageOrder = 0;
    bool _isSwiping = false;
    bool _isDragging = false;
    float _dragStartX = 0;
    float _swipeTimer = 0; // Since the last turn or touch.
};

} // namespace fizz
