#pragma once

#include "Game/UI/Common/PooledList.h"
#include "Game/UI/Popup/PopupBase.h"
#include "Game/Upgrade/Older/MartElements.h"

#include <map>

namespace fizz {

class ScrollView;
class SelectedButton;

enum class UpgradePage { Price, Staff, Mart, MartStage, StaffStage };

// What the two older upgrade screens share: their tabs, the three pages of buffs, and the tutorial that unlocks those.
class UpgradePages : public PopupBase {
public:
    struct Page {
        Ref<SelectedButton> tab; // May be empty.
        Ref<ScrollView> scroll;
    };

    std::map<UpgradePage, Page> pages;
    UpgradePage pageOrder = UpgradePage::MartStage; // Every showing opens the page that was open last.
    Ref<Label> infoTitle;
    Ref<Label> infoComment;
    Ref<Node> upgradeEmptyText;
    Ref<Node> martReddot;
    Ref<Node> martUnlockEffect;
    Ref<Node> stackUnlockEffect;
    Ref<Node> tutorialBlockObject; // Leaves only the tabs to be pressed.

    PooledList<UpgradeMartElement> martElements;
    PooledList<UpgradeMartStageElement> martStageElements;
    PooledList<UpgradeMartStageElement> staffStageElements;
    PooledList<UpgradeMartStageHireElement> staffStageEmployElements;

    // Reads the current stage's lists, which are empty until then.
    void InitUpgradeData();

    void ShowPopup() override;
    virtual void ShowPage(UpgradePage page);

protected:
    void InitializePopup() override;
    virtual void InitLists() = 0;
    virtual void SetStaffData();
    virtual void OnMartUnlocked() {}

    void SelectPage(UpgradePage page, int titleIndex, int commentIndex);
    static bool CheckUnlockUprade(TutorialStep step);

    StaffRoster _roster;

private:
    void SetUpgradeData();
    void TryUnlockUpgrade();
    Routine IMenuUnlockProcess();
};

} // namespace fizz
