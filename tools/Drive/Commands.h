#pragma once

#include "Drive/Arguments.h"

#include <functional>
#include <map>
#include <vector>

namespace fizz {
class Json;
class PopupManager;
} // namespace fizz

namespace fizz::drive {

class Driver;

// What the driver can do. Each group of commands lives in a file of its own under Commands/, and is added in All.
struct Commands {
    // A command reads its arguments, acts, and throws CommandError when it cannot.
    std::map<std::string, std::function<void(Driver&, Arguments&)>> byName;

    // Each sets its fields of the `state` report.
    std::vector<std::function<void(Driver&, Json& state)>> stateFields;

    // For `open`: every popup class, with a way to show one. Each feature adds its own in a file under Popups/.
    std::map<std::string, std::function<void(PopupManager&)>> popups;

    static Commands All();
};

void AddRunCommands(Commands& commands);
void AddStageCommands(Commands& commands);
void AddViewCommands(Commands& commands);
void AddInputCommands(Commands& commands);
void AddScreenCommands(Commands& commands);
void AddPlayCommands(Commands& commands);
void AddMonkeyCommands(Commands& commands);

void AddGenericPopups(Commands& commands);
void AddOlderPopups(Commands& commands);
void AddMissionPopups(Commands& commands);
void AddRewardPopups(Commands& commands);
void AddTutorialPopups(Commands& commands);
void AddUpgradePopups(Commands& commands);
void AddShopPopups(Commands& commands);
void AddServicePopups(Commands& commands);
void AddVipPopups(Commands& commands);
void AddCostumePopups(Commands& commands);
void AddMenuPopups(Commands& commands);

} // namespace fizz::drive
