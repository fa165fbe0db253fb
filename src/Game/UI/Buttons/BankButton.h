#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Scene/Component.h"
#include "Game/Table/Enums.h"

namespace fizz {

class Button;
class FacilityBase;
class Label;

// A bank on the HUD: what is saved flies into it, and it shakes. Both banks belong to the older HUD, which is hidden.
class BankButton : public Component {
public:
    Ref<Button> button;
    Ref<Node> buttonObject; // Shown while the bank is available.
    Ref<Node> reddot;
    Ref<Node> iconTransform;

    // With `isInit` it also wires the click.
    virtual void Init(bool isInit);
    virtual bool IsButtonEnabled() const { return true; }
    virtual void OnClickButton() {}
    virtual void Refresh() {}

    // The event runs when the first icon of an effect arrives.
    void SetApplyEvent(Callback<> applyEvent) { _applyEvent = std::move(applyEvent); }
    void ShowReceivedEffect(GoodsType goodsType, int count, const Node& startPoint);

protected:
    void UpdateEnabled();

    bool _isButtonEnabled = false;

private:
    void OnEffectArrive();

    bool _isEffectArrived = false;
    Callback<> _applyEvent;
};

// The piggy bank, which fills as facilities are bought.
class MeowBankButton : public BankButton {
public:
    Ref<Label> saveAmountText;

    void Init(bool isInit) override;
    bool IsButtonEnabled() const override;
    void OnClickButton() override;
    void Refresh() override;
    void OnMeowBankEarned(const FacilityBase& facility);

private:
    bool _isFull = false;
};

// The costume bank, which fills as advertisements are watched.
class ADCostumeBankButton : public BankButton {
public:
    void Init(bool isInit) override;
    bool IsButtonEnabled() const override;
    void OnClickButton() override;
    void Refresh() override;
    void OnADWatch(int count);
    void TryUnlock() { UpdateEnabled(); }

private:
    bool _isReceiveOn = false;
};

} // namespace fizz
