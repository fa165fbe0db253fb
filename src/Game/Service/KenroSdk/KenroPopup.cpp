/*
 * Activates the popup's node and grows its panel from zero to full size along the animation curve.
 */
#include "Game/Service/KenroSdk/KenroPopup.h"

#include "Engine/Scene/Node.h"
#include "Engine/Tween/Tween.h"

namespace fizz {
namespace {

constexpr float OpenSeconds = 0.35f;

} // namespace

void KenroPopup::Open()
{
    node().SetActive(true);
    popUpRectTransform->SetLocalScale(0);
    tween::Scale(*popUpRectTransform, Vec2{1}, OpenSeconds).SetEase(animationCurve);
}

} // namespace fizz
