/*
 * Opens a list of options inside a full-size cover button, and keeps the chosen index. The cover
 * owns the list by being its parent, so destroying it in Close removes both, whether the cause is
 * a choice, a press beside the list, new options or being disabled.
 */
#include "Engine/Widgets/Dropdown.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Widgets/Canvas.h"
#include "Engine/Widgets/Label.h"

#include <utility>

namespace fizz {

Dropdown::Dropdown()
{
    onClick.Connect(this, &Dropdown::Open);
}

void Dropdown::SetOptions(std::vector<std::string> options)
{
    Close();
    _options = std::move(options);
    // Fits the old value to the new options without a signal: value 4 becomes 2 when three options
    // remain.
    SetValueWithoutNotify(_value);
}

void Dropdown::SetValue(int value)
{
    const int before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) {
        onValueChanged(_value);
    }
}

void Dropdown::SetValueWithoutNotify(int value)
{
    // The order matters for an empty list, where the inner min gives -1 and the outer max lifts it
    // to 0.
    _value = std::max(0, std::min(value, int(_options.size()) - 1));
    if (caption) {
        caption->SetText(_options.empty() ? "" : _options[size_t(_value)]);
    }
}

void Dropdown::Open()
{
    Canvas* canvas = node().GetInParents<Canvas>();
    if (IsOpen() || _options.empty() || !canvas) {
        return;
    }
    _cover = canvas->node().AddChild("DropdownCover");
    auto& cover = _cover->Add<Button>();
    cover.rect().Fill();
    cover.onClick.Connect(this, &Dropdown::Close);

    Rect& list =
        *Instantiate([this](Node& parent) -> Node& { return buildList(parent, *this).node(); }, *_cover).Get<Rect>();
    int index = 0;
    for (Button* option : list.node().GetAllInChildren<Button>()) {
        option->onClick.Connect(this, [this, index = index++] {
            Close();
            SetValue(index);
        });
    }

    // Under the button, but never off the bottom of the screen.
    const Box own = rect().ScreenBox();
    list.SetAnchor(Anchor::BottomLeft);
    list.SetPivot(Anchor::Top);
    // Screen y grows downwards but the anchored position upwards, hence the subtraction. If the
    // button ends 80 above the bottom and the list is 200 high, its top goes to 200.
    list.SetAnchoredPosition({own.Centre().x, std::max(ReferenceSize.y - own.max.y, list.Size().y)});
}

void Dropdown::Close()
{
    if (const Ref<Node> cover = std::exchange(_cover, nullptr)) {
        cover->Destroy();
    }
}

void Dropdown::OnDisable()
{
    Button::OnDisable();
    Close();
}

} // namespace fizz
