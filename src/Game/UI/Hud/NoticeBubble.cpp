/*
 * Shows a notice on the HUD and handles its tap, which can send the camera to the target and flip
 * the order panel. Init takes the VIP that is current at that moment.
 */
#include "Game/UI/Hud/NoticeBubble.h"

#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Label.h"
#include "Game/Core/CameraManager.h"
#include "Game/Core/GameUtil.h"
#include "Game/InGame/Vip/FacilityVIPCustomer.h"

namespace fizz {

void NoticeBubble::Init(Ref<Node> targetTransform, Sprite iconSprite)
{
    _facilityVIP = FacilityVIPCustomer::Current();
    _targetTransform = targetTransform;
    button->onClick.ConnectOnce(this, &NoticeBubble::MoveCamera);
    node().SetActive(true);
    // The order starts hidden, so the first tap opens it.
    if (productsBubble) {
        productsBubble->SetActive(false);
    }
    if (iconSprite) {
        noticeIcon->sprite = iconSprite;
    }
}

void NoticeBubble::MoveCamera()
{
    if (!_facilityVIP) {
        return;
    }
    // Once the VIP has arrived the camera stays where it is, and a tap only flips the order.
    if (!_facilityVIP->IsMoveComplete()) {
        CameraManager::Instance()->AddUniqueCameraEvent(_targetTransform);
    }
    if (productsBubble) {
        productsBubble->SetActive(!productsBubble->IsActive());
    }
}

void NoticeBubble::SetVIPTime(int remainTime)
{
    noticeText->SetText(GameUtil::ConvertTimeToSimple(remainTime, 2));
}

} // namespace fizz
