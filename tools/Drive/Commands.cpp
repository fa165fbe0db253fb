/*
 * Fills one Commands value by passing it through each group in turn, first commands and state
 * fields, then popups. State fields keep the order of these calls, and a name assigned twice keeps
 * the later entry.
 */
#include "Drive/Commands.h"

namespace fizz::drive {

Commands Commands::All()
{
    Commands commands;
    AddRunCommands(commands);
    AddStageCommands(commands);
    AddViewCommands(commands);
    AddInputCommands(commands);
    AddScreenCommands(commands);
    AddPlayCommands(commands);
    AddMonkeyCommands(commands);

    AddGenericPopups(commands);
    AddOlderPopups(commands);
    AddMissionPopups(commands);
    AddRewardPopups(commands);
    AddTutorialPopups(commands);
    AddUpgradePopups(commands);
    AddShopPopups(commands);
    AddServicePopups(commands);
    AddVipPopups(commands);
    AddCostumePopups(commands);
    AddMenuPopups(commands);
    return commands;
}

} // namespace fizz::drive
