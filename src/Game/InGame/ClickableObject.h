#pragma once

#include "Engine/Physics/Collider.h"

namespace fizz {

// Makes something on the floor answer a tap on any collider on or below its node.
class ClickableObject : public Component {
public:
    Ref<Collider> boxCollider;

    void SetClickAction(Callback<> action) { _clickCB = std::move(action); }
    void OnObjClicked() const { _clickCB(); }
    void OnOffCollider(bool isOn) const { boxCollider->SetEnabled(isOn); }

private:
    Callback<> _clickCB;
};

} // namespace fizz
