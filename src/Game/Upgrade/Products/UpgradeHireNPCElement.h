#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Scene/Component.h"
#include "Game/Upgrade/UpgradeRules.h"

#include <array>
#include <vector>

namespace fizz {

class CommonButton;
class GuideArrow;
class Image;
class Label;
class Sprite;

// One place in a hire row's strip: a bird that is grey until it is hired.
class HireIconElement : public Component {
public:
    Ref<Image> enableIcon;
    Ref<Image> checkIcon;
    Ref<Image> timerIcon;
    Ref<Image> adsIcon;

    void InitHireIconElement(Sprite bird);
    void Show(HireKind kind, bool isHired);
};

// The hire row of a product's page: a worker for a time, for money or for an advertisement.
class UpgradeHireNPCElement : public Component {
public:
    Ref<Image> iconImage;
    Ref<Label> hireText;
    Ref<Label> elementNameText;
    int titleIndex = 0;                             // The row's name.
    std::vector<Ref<HireIconElement>> hireIconList; // The paid hire, the advertisement's, and any others.
    Ref<CommonButton> upgradeButton;
    Ref<CommonButton> adsButton;
    Ref<GuideArrow> hireArrowImage;

    Callback<int> onHireCountChanged;

    void InitUpgradeHireNPCElement(int productIndex, int groupIndex, int npcIndex);
    void SetElement();

    void OnClickUpgrade();
    void OnClickUpgrade_ADS();

    void ShowHireArrow(bool isShow);

private:
    void OnDisable() override { ShowHireArrow(false); }

    bool Hire(HireKind kind);
    Callback<int> TimeCallback(HireKind kind);
    void OnTimeChanged(HireKind kind, int secondsLeft);
    void ShowHireCount(int count);
    void RefreshButtons();
    void ShowRunning(CommonButton& button, HireKind kind) const;
    bool& IsHired(HireKind kind) { return _isHired.at(size_t(kind)); }

    int _productIndex = 0;
    int _groupIndex = 0;
    int _npcIndex = 0;
    std::array<bool, 2> _isHired{};
};

} // namespace fizz
