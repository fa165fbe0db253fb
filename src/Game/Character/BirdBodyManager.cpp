/*
 * Replaces the body under bodyParent when the colour changes: the old body goes at once, and the
 * new one is built when its template arrives, which can be inside the call or later.
 */
#include "Game/Character/BirdBodyManager.h"

#include "Game/Character/BirdBody.h"
#include "Game/Character/CharacterManager.h"

namespace fizz {

void BirdBodyManager::SetBirdColor(std::string_view npcSkin, Callback<> completeCB)
{
    SetBirdColor(ParseEnum<BirtColorType>(npcSkin).value(), std::move(completeCB));
}

void BirdBodyManager::SetBirdColor(BirtColorType colorType, Callback<> completeCB)
{
    // While a body is loading currentBirdBody is empty, so even the same colour starts a new
    // request.
    if (currentBirdBody && colorType == _colorType) {
        return completeCB();
    }
    if (const Ref<BirdBody> old = std::exchange(currentBirdBody, nullptr)) {
        old->node().SetActive(false);
        old->node().Destroy();
    }
    _colorType = colorType;

    // With requests 1 and 2 under way _request is 2, so the answer to 1 is dropped and only one
    // body is built.
    const auto onLoad = [this, completeCB, request = ++_request](const Template* build) {
        if (!build || request != _request) {
            return;
        }
        Node& body = Instantiate(*build, *bodyParent);
        body.name = _bodyName;
        body.SetAsFirstSibling();
        currentBirdBody = body.Get<BirdBody>();
        completeCB();
    };
    LoadBody(colorType, {this, onLoad});
}

void BirdBodyManager::LoadBody(BirtColorType colorType, Callback<const Template*> onLoad)
{
    CharacterManager::Instance()->LoadBirdBodyAsync(colorType, std::move(onLoad));
}

} // namespace fizz
