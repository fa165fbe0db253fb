#pragma once

#include <functional>
#include <iterator>

namespace fizz {

// Fills a template's fixed widgets with `show(widget, item)`, in order. Widgets that are left over are hidden, and
// items that are left over are not shown.
template <class Widgets, class Items, class Show>
void ShowEach(const Widgets& widgets, const Items& items, Show show)
{
    auto item = std::begin(items);
    for (const auto& widget : widgets) {
        const bool isUsed = item != std::end(items);
        widget->node().SetActive(isUsed);
        if (isUsed) {
            std::invoke(show, *widget, *item++);
        }
    }
}

} // namespace fizz
