#pragma once

// The enumerations that the whole game shares. Their names and values stand in tables, saves, asset names and analytics
// events, so none may change, however it is spelt.

#include "Game/Table/Enums/Analytics.h"
#include "Game/Table/Enums/Costume.h"
#include "Game/Table/Enums/Goods.h"
#include "Game/Table/Enums/Mission.h"
#include "Game/Table/Enums/Saving.h"
#include "Game/Table/Enums/Screen.h"
#include "Game/Table/Enums/Shop.h"
#include "Game/Table/Enums/Stage.h"
