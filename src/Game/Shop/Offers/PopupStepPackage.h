#pragma once

#include "Engine/Base/Math.h"
#include "Game/Shop/Offers/StepPackageElement.h"
#include "Game/UI/Common/PooledList.h"
#include "Game/UI/Popup/PopupBase.h"

#include <functional>
#include <optional>
#include <vector>

namespace fizz {

class Rect;
class ScrollView;

// A chain of offers that are taken one after another, and anew in each theme.
class PopupStepPackage : public PopupBase {
public:
    // For laying the steps out by hand, with arrows between them. The template's row does without.
    struct StepGrid {
        int columnCount = 2;
        float topPadding = 0;
        Vec2 spacing{0};
        Vec2 elementSize{0};
    };

    Ref<ScrollView> listScroll;
    PooledList<StepPackageElement> stepElementList;
    StepGrid stepGrid;
    std::function<Rect&()> makeArrow;

    void ShowStepPackagePopup(int stepGroupID);
    void RefreshElements(int newSoldIndex);

    // The steps of a group that this player is shown.
    static std::vector<StepPackageElementTableData> StepsOf(int groupID);
    static bool IsSpecialStep();

    // The positions are an element's top left corner; `count` is the arrow's number.
    Vec2 GetElementPosition(int row, int col) const;
    void AddArrow(Vec2 position, float degrees, size_t count);
    void AddHorizontalArrow(bool isRight, Vec2 element, size_t count);
    void AddBottomArrow(Vec2 element, size_t count);

private:
    Routine OpenDelay();
    void OnStepPackagePurchaseStart(StepPackageElement& stepElement);

    std::vector<Ref<Rect>> _arrows;
};

// Shows the figure that a step grants.
class PopupInfoStep : public PopupBase {
public:
    // The first guard or staff bird in a package.
    static std::optional<StepPackageRewardType> FigureOf(int packageID);

    Ref<Node> infoNPCObject;
    Ref<Node> infoGuardObject;
    Ref<Animator> guardAnimator;

    void ShowStepInfoPopup(int packageID);
};

} // namespace fizz
