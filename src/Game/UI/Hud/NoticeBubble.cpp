#include "Game/UI/Hud/NoticeBubble.h"

#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Label.h"
#include "Game/Core/CameraManager.h"
#include "Game/Core/GameUtil.h"
#include "Game/InGame/Facilitys/FacilityBase.h"
#include "Game/InGame/StageObject.h"

namespace fizz {

void NoticeBubble::Init(Ref<Node> targetTransform, Sprite iconSprite)
{
    const Ref<StageObject> stage = StageObject::Current();
    _facilityVIP = stage ? stage->FindFacility(VipSpotKey) : nullptr;
    _targetTransform = targetTransform;
    button->onClick.ConnectOnce(this, &NoticeBubble::MoveCamera);
    node().SetActive(true);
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
    // TODO(vip): only while the FacilityVIPCustomer's car has not landed (_isMoveComplete is false).
    CameraManager::Instance()->AddUniqueCameraEvent(_targetTransform);
    if (productsBubble) {
        productsBubble->SetActive(!productsBubble->IsActive());
    }
}

void NoticeBubble::SetVIPTime(int remainTime)
{
    noticeText->SetText(GameUtil::ConvertTimeToSimple(remainTime, 2));
}

} // namespace fizz
