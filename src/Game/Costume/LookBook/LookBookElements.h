#pragma once

#include "Game/Costume/Elements/CostumeSlotElement.h"
#include "Game/UI/Common/CommonButton.h"

namespace fizz {

// How far a step or a chapter has come, from 0 to 1, by the highest level that each costume has ever reached.
float CollectionProgress(const CostumeBookTableData& step);
float CollectionProgress(const CostumeBookClassTableData& chapter);

// The tile of a chapter.
class LookBookElement : public Component {
public:
    Ref<Button> button;
    Ref<Image> mainIcon;
    Ref<Label> nameText;
    Ref<Image> completeGaugeImage;
    Ref<Node> progressObject;
    Ref<Node> redDot;

    void SetLookBook(const CostumeBookClassTableData& data, Callback<const CostumeBookClassTableData&> onSelect);
};

// One step of a set: the level that it asks for, its buff, and the button that clears it once.
class LookBookCollectBuffElement : public Component {
public:
    Ref<Label> levelText;
    Ref<Label> buffText;
    Ref<Node> checkBoxObject;
    Ref<Node> checkObject;
    Ref<CommonButton> clearButton;

    void SetLookBookCollectBuffElement(const CostumeBookTableData& step);

private:
    void Clear(const CostumeBookTableData& step);
};

// A set: its costumes and its steps, as many as there are tiles and lines for.
class LookBookCollectElement : public Component {
public:
    Ref<Label> lookbookNameText;
    std::vector<Ref<CostumeSlotElement>> slotElements;
    std::vector<Ref<LookBookCollectBuffElement>> slotBuffElements;

    void SetLookBookDetail(std::span<const CostumeBookTableData> steps);
};

} // namespace fizz
