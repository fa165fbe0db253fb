#pragma once

// Every table. The game's sources include only the ones that they read.

#include "Game/Table/CharacterTables.h"
#include "Game/Table/ConfigTables.h"
#include "Game/Table/CostumeTables.h"
#include "Game/Table/GachaTables.h"
#include "Game/Table/MissionTables.h"
#include "Game/Table/ProductTables.h"
#include "Game/Table/RewardTables.h"
#include "Game/Table/ShopTables.h"
#include "Game/Table/StageTables.h"
#include "Game/Table/UpgradeTables.h"
