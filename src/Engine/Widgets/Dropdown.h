#pragma once

#include "Engine/Widgets/Button.h"

#include <functional>
#include <string>

namespace fizz {

class Label;

// A button that opens a list of options under itself, over everything else on its canvas.
class Dropdown final : public Button {
public:
    Dropdown();

    Ref<Label> caption;
    Signal<int> onValueChanged;

    // Makes the list under `parent`, with one Button for each option, in order, and returns its rectangle.
    std::function<Rect&(Node& parent, const Dropdown& dropdown)> buildList;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);

    int Value() const { return _value; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    bool IsOpen() const { return bool(_cover); }
    void Open();
    void Close();

private:
    void OnDisable() override;

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Node> _cover; // Holds the list; a press beside the list closes it.
};

} // namespace fizz
