#pragma once

#include "Game/Character/BirdBody.h"
#include "Game/Character/BirdBodyManager.h"

namespace fizz {

// A body that no character has yet. As the player's it is never bare, and its sleeves are dressed one by one.
class CatBody : public BirdBody {
public:
    CatBody() { _mirrorsSleeves = false; }

    void SetHeadCostume(int index) override;
    void SetBodyCostume(int index) override;

private:
    bool DressBodyPart(const CostumePartTableData& row) override;
};

// Loads the template afresh at every change of colour.
class CatBodyManager : public BirdBodyManager {
public:
    CatBodyManager() { _bodyName = "Cat"; }

    // The colour is a BirtColorType or its name.
    void SetCatColor(auto color, Callback<> completeCB = {}) { SetBirdColor(color, std::move(completeCB)); }

private:
    void LoadBody(BirtColorType colorType, Callback<const Template*> onLoad) override;
};

} // namespace fizz
