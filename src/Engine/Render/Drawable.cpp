/*
 * Flattens the tree below a node into a list of running drawables, sorts it and paints each within
 * its own painter scope. A drawable that stands for its subtree enters the list alone; SortGroup
 * then calls PaintTree again on its own node, with itself left out.
 */
#include "Engine/Render/Drawable.h"

#include "Engine/Render/Painter.h"
#include "Engine/Scene/Node.h"

#include <algorithm>

namespace fizz {
namespace {

struct Entry {
    int layer;
    float z;
    const Drawable* drawable;
};

void Collect(const Node& node, const Drawable* except, std::vector<Entry>& entries)
{
    const size_t first = entries.size();
    const bool isPaintingItself = except && &except->node() == &node;
    for (const auto& component : node.Components()) {
        const auto* drawable = dynamic_cast<const Drawable*>(component.get());
        if (!drawable || drawable == except || !drawable->IsRunning()) {
            continue;
        }
        const Entry entry{drawable->layer, node.Z(), drawable};
        if (!drawable->PaintsSubtree()) {
            entries.push_back(entry);
        } else if (!isPaintingItself) {
            // Drops what this node's earlier components added, since the group paints them too.
            // When a group is painting its own node this branch is skipped, or two groups on one
            // node would call each other without end.
            entries.resize(first);
            entries.push_back(entry);
            return;
        }
    }
    for (const Node* child : node.Children()) {
        if (child->IsActive()) {
            Collect(*child, except, entries);
        }
    }
}

} // namespace

void PaintTree(const Node& top, Painter& painter, const Drawable* except)
{
    std::vector<Entry> entries;
    Collect(top, except, entries);
    // Negating z puts z 5 before z 2, so the lower one is painted later and covers it. The stable
    // sort keeps tree order among equals.
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return std::pair(entry.layer, -entry.z); });
    for (const Entry& entry : entries) {
        const Painter::Scope scope(painter);
        painter.SetTransform(entry.drawable->node().World());
        painter.SetOpacity(entry.drawable->node().Opacity());
        Guarded(entry.drawable, [&] { entry.drawable->Paint(painter); });
    }
}

void SortGroup::Paint(Painter& painter) const
{
    painter.Tint(color);
    PaintTree(node(), painter, this);
}

} // namespace fizz
