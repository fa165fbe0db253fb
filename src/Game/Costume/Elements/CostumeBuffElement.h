#pragma once

#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Label.h"
#include "Game/Table/CostumeTables.h"

namespace fizz {

// One buff as a line in a grade's colours: its name, its value, and the value that it is about to have.
class CostumeBuffElement : public Component {
public:
    Ref<Image> buffBackground;
    Ref<Label> buffTitle;
    Ref<Label> buffBeforeValueText;
    Ref<Image> buffArrow;
    Ref<Label> buffAfterValueText;

    // With an after value of 0 there is only the one value.
    void SetData(int buffIndex, int buffBeforeValue, int buffAfterValue, GradeType gradeType);
};

// The lines of a costume's second and third buff.
struct CostumeSubBuffs {
    Ref<CostumeBuffElement> rare;
    Ref<CostumeBuffElement> unique;

    // Shows those that the costume has, with an arrow where the two levels differ.
    void Show(const CostumeTableData& row, int level, int nextLevel) const;
};

// A grade's name on its colour.
class CostumeGradeElement : public Component {
public:
    Ref<Image> gradeBackground;
    Ref<Label> gradeText;

    void SetGrade(GradeType gradeType);
};

// What a screen about one costume starts with: its grade and its name.
struct CostumeHeading {
    Ref<CostumeGradeElement> grade;
    Ref<Label> name;

    void Show(const CostumeTableData& row) const;
};

} // namespace fizz
