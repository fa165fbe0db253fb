/*
 * Registers openers for the older upgrade, staff, stage and shop popups, building each from its
 * template through OpenUnopened. Opener binds a template to a way of showing it. Some popups need
 * their data set up around ShowPopup, and the small Show functions keep that order.
 */
#include "Drive/Commands.h"
#include "Drive/Popups/Unopened.h"
#include "Game/Mission/Older/PopupStageState.h"
#include "Game/Mission/Templates/StageStateTemplate.h"
#include "Game/Shop/Older/PopupDailyStore.h"
#include "Game/Shop/Older/PopupMeowBank.h"
#include "Game/Shop/Templates/OlderShopTemplates.h"
#include "Game/Upgrade/Older/PopupEmployment.h"
#include "Game/Upgrade/Older/PopupStageSituation.h"
#include "Game/Upgrade/Older/PopupStageUpgrade.h"
#include "Game/Upgrade/Older/PopupUpgrade.h"
#include "Game/Upgrade/Templates/OlderTemplates.h"

namespace fizz::drive {
namespace {

// Serves both PopupUpgrade and PopupStageUpgrade, and fills the pages before they show.
void ShowPages(UpgradePages& popup)
{
    popup.InitUpgradeData();
    popup.ShowPopup();
}

void ShowEmployment(PopupEmployment& popup)
{
    popup.InitProductsData();
    popup.InitAllStaffData();
    popup.ShowPopup();
}

void ShowStageState(PopupStageState& popup)
{
    // Here the order is reversed: the popup shows first and is filled after. The qualified name
    // calls the base version even if PopupStageState overrides it.
    popup.PopupBase::ShowPopup();
    popup.InitPopupStageState();
}

template <class T, class Show>
auto Opener(Template build, Show show)
{
    // Captures by value, because the lambda is kept in the command table long after build and show
    // are gone.
    return [=](PopupManager& popups) { OpenUnopened<T>(popups, build, show); };
}

} // namespace

void AddOlderPopups(Commands& commands)
{
    commands.popups["PopupUpgrade"] = Opener<PopupUpgrade>(BuildUpgradePopup, ShowPages);
    commands.popups["PopupStageUpgrade"] = Opener<PopupStageUpgrade>(BuildStageBuffsPopup, ShowPages);
    commands.popups["PopupEmployment"] = Opener<PopupEmployment>(BuildEmploymentPopup, ShowEmployment);
    commands.popups["PopupStageSituation"] =
        Opener<PopupStageSituation>(BuildStageSituationPopup, &PopupStageSituation::ShowStageSituationPopup);
    commands.popups["PopupStageState"] = Opener<PopupStageState>(BuildStageStatePopup, ShowStageState);
    commands.popups["PopupDailyStore"] = Opener<PopupDailyStore>(BuildDailyStore, &PopupDailyStore::ShowDailyShopPopup);
    commands.popups["PopupMeowBank"] = Opener<PopupMeowBank>(BuildSavingsBank, &PopupMeowBank::ShowPopup);
}

} // namespace fizz::drive
