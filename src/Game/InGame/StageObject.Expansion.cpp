#include "Game/InGame/StageObject.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Game/Core/EffectManager.h"
#include "Game/Core/GameUtil.h"

// For a stage that grows. None of the present ones does, so every stage stays at its first size.
namespace fizz {

void StageObject::ShowExpansionObjects() const
{
    for (const Ref<Node>& object : expansionObjects) {
        object->SetActive(true);
    }
}

void StageObject::SetSize() const
{
    if (rightDecoParent && tileSprite) {
        rightDecoParent->SetPosition(GameUtil::CalculatePosition(tileSprite->size));
    }
}

void StageObject::ShowExpansionEffect() const
{
    for (const Ref<Node>& anchor : expansionEffectAnchors) {
        EffectManager::Instance()->ShowVFX(VFX_Type::VFX_Smoke_03, anchor->Position());
    }
}

} // namespace fizz
