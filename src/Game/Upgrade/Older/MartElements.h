#pragma once

#include "Engine/Base/BigInt.h"
#include "Game/Table/Enums/Goods.h"
#include "Game/Upgrade/Older/StaffRoster.h"
#include "Game/Upgrade/Older/StaffWidgets.h"

#include <optional>

// The rows that sell levels for money or gems on the older upgrade screens.
namespace fizz {

// A level and the button that buys the next one. While it shows, the button follows the player's goods.
class LevelElement : public Component {
public:
    Ref<CommonButton> upgradeButton;
    Ref<Label> levelText;

    virtual void OnClickUpgrade() = 0;

protected:
    struct Cost {
        GoodsType goods;
        BigInt amount;
    };

    // Nothing at the top level.
    virtual std::optional<Cost> NextCost() const = 0;
    virtual void ShowButton();
    void ShowLevel();

    // Takes the next level's cost and returns it; a lack of gems opens the shortage popup.
    std::optional<BigInt> Pay() const;
    void LogSpend(const BigInt& cost, std::optional<int> type) const;

    int _currentLevel = 0;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGoodsChange() { ShowButton(); }
};

// The levels of one buff.
class BuffLevelElement : public LevelElement {
public:
    Ref<Image> buffIcon;
    Ref<Label> buffDiscriptionText;
    Ref<Label> buffAfterText;

protected:
    void ShowBuff(int nextValue);

    int _buffIndex = 0;
};

// A buff of the mart. Only the row knows the level: it is not saved, and raises no buff.
class UpgradeMartElement final : public BuffLevelElement {
public:
    Ref<Label> buffBeforeText;
    Ref<Node> nextArrow;

    // The callback hears of every press, with the buff and the level.
    void SetBuffData(int buffIndex, Callback<int, int> upgradeCallback);
    void OnClickUpgrade() override;

private:
    std::optional<Cost> NextCost() const override;
    void ShowElement();

    Callback<int, int> _upgradeCallback;
};

// A buff that lasts for the stage.
class UpgradeMartStageElement final : public BuffLevelElement {
public:
    void SetUpgradeData(int buffIndex);
    void OnClickUpgrade() override;

private:
    std::optional<Cost> NextCost() const override;
};

// The hire levels of one of the stage's staff.
class UpgradeMartStageHireElement final : public LevelElement {
public:
    StaffCard card;

    void SetUpgradeData(const StaffEntry& staff);
    void OnClickUpgrade() override;

private:
    std::optional<Cost> NextCost() const override;
    void ShowButton() override;
    void OnPreparedStaffAddCallback(const StageStaffData& role);

    StaffEntry _staff;
};

} // namespace fizz
