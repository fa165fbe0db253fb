/*
 * Declares a check for each feature and runs them one after another, all reporting to the same
 * Checker.
 */
#pragma once

#include "Content/Tables/Rules/Checker.h"

// The rules for the data, one source file to a feature.
namespace fizz::content {

void CheckAdvertisements(Checker& check);
void CheckBuffs(Checker& check);
void CheckButtons(Checker& check);
void CheckCostumes(Checker& check);
void CheckItems(Checker& check);
void CheckMissions(Checker& check);
void CheckProducts(Checker& check);
void CheckSettings(Checker& check);
void CheckShop(Checker& check);
void CheckStages(Checker& check);
void CheckTutorial(Checker& check);

// A new check must be added here as well as declared above, or this run leaves it out.
inline void CheckAllRules(Checker& check)
{
    CheckSettings(check);
    CheckItems(check);
    CheckStages(check);
    CheckProducts(check);
    CheckMissions(check);
    CheckBuffs(check);
    CheckButtons(check);
    CheckTutorial(check);
    CheckCostumes(check);
    CheckShop(check);
    CheckAdvertisements(check);
}

} // namespace fizz::content
