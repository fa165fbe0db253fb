#pragma once

#include "Engine/Base/Enum.h"

// Costumes.
namespace fizz {

// The slots that costumes are worn in.
FIZZ_ENUM(CostumeType, None = 0, Head = 1, Body = 2, Accessory = 3, Vehicle = 4);

FIZZ_ENUM(CostumeCategoryType, Costume = 1, Material = 2);

FIZZ_ENUM(GradeType, None = 0, Common = 1, Rare = 2, Epic = 3);

// The sprites of a body that costumes fill, and the three mount points of a vehicle.
FIZZ_ENUM(PartType, None = 0, Cloth_Cap = 1, Cloth_Cap_Back = 2, Cloth_Mouth = 3, Cloth_Mask = 4, Cloth_Glasses = 5,
          Cloth_Neck = 6, Cloth_Neck_Front = 7, Cloth_Top_Line = 8, Cloth_Top = 9, Cloth_Back = 10,
          Bird_Arm_Cloth_L = 11, Bird_Arm_Cloth_R = 12, Part_Vehicle_Rear = 13, Part_Vehicle_Front = 14,
          Part_Vehicle_Middle = 15, Cloth_Head_Color = 16, Bird_Cheek = 17);

// The orders of the wardrobe, descending and ascending.
FIZZ_ENUM(CostumeSortType, None = 0, GradeDes = 1, GradeAsc = 2, LevelDes = 3, LevelAsc = 4, DateDes = 5, DateAsc = 6);

} // namespace fizz
