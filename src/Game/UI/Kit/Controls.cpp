/*
 * Builds the controls that the player taps, drags or types into. Buttons, tiles, tabs and the
 * dropdown go through MakePressable: the outer node holds the button and its place in the layout,
 * and a Body layer inside holds what is seen. Faces are layers outside the body's layout, added
 * first so that icons and texts lie over them. The rest is wiring: images, labels and marks are
 * assigned to the fields of the component, and values, colours or options are set once those are
 * in place.
 */
#include "Game/UI/Kit/Controls.h"

#include "Game/UI/Kit/Containers.h"
#include "Game/UI/Kit/Squash.h"

namespace fizz::kit {
namespace {

// The face of a button ends this far above its bottom edge.
constexpr float Lip = 10;

// The node keeps its size for the finger and for tweens, while the body within it squashes.
struct Pressable {
    fizz::Button& button;
    Node& body;
};

// T may be a class derived from fizz::Button; the result carries it as a plain Button, so Dropdown
// fetches its own type from the node.
template <class T = fizz::Button>
Pressable MakePressable(Node& node, Direction direction, const LineOptions& layout)
{
    fizz::Button& button = node.Add<T>();
    Node& body = Layer(node, "Body");
    body.Add<LineLayout>(direction, layout);
    body.Add<Squash>(button);
    return {button, body};
}

Image& AddFace(Node& body, std::string name, std::string_view sprite)
{
    return Background(Layer(body, std::move(name)), sprite);
}

Image& AddButtonIcon(Node& body, std::string name, std::optional<std::string_view> sprite, float size)
{
    Image& icon = Named(Icon(body, sprite.value_or(""), size), std::move(name));
    // The icon exists even without a sprite, only hidden, so the button's icon field can be used
    // later.
    icon.node().SetActive(sprite.has_value());
    return icon;
}

Rect& BuildOptionList(Node& parent, const fizz::Dropdown& dropdown)
{
    constexpr float OptionHeight = 60;
    constexpr size_t MostShown = 8;
    constexpr float Margin = 10;
    const std::vector<std::string>& options = dropdown.Options();

    // Half a row shows that there are more.
    const float rows = options.size() > MostShown ? MostShown - 0.5f : float(options.size());
    // Three options give 3 * 60 + 20 = 200; twelve count as 7.5 rows and give 470. The width is
    // the dropdown's present one, so it must have been laid out.
    const Vec2 size{dropdown.rect().Size().x, rows * OptionHeight + 2 * Margin};
    Node& panel = Panel(parent, {.name = "Options", .size = size, .padding = Margin, .sprite = Surface::Outlined});
    const ListParts list = List(panel, {.gap = 0, .padding = 0});
    for (size_t i = 0; i < options.size(); ++i) {
        Node& row =
            Row(list, {.name = fmt::format("Option{}", i), .size = {0, OptionHeight}, .padding = Padding{14, 0}});
        Label(row, options[i], {.flex = 1, .font = font::Small});
        row.Add<fizz::Button>();
        if (int(i) == dropdown.Value()) {
            Background(row, "White_Box", color::Gold);
        }
    }
    // One row is added for each option, so an option's index finds its row; Value() must therefore
    // be the index of an option.
    list.scroll.Reveal(*list.content.Children()[size_t(dropdown.Value())]->Get<Rect>());
    return *panel.Get<Rect>();
}

} // namespace

CommonButton& Button(Piece parent, const Words& words, const ButtonOptions& options)
{
    const Vec2 size = options.size.value_or(ButtonSize::Large);
    const float height = size.y > 0 ? size.y : ButtonSize::Large.y;
    // Half the height up to 56: a height of 80 gives 40, one of 120 gives 56.
    const float iconSize = std::min(height * 0.5f, 56.f);
    Node& node = detail::Bar(parent, options.name, {size.x, height}, options.flex);
    // The bottom padding is 14: 10 for the lip and 4 within the face, so the content sits on the
    // face and not on the edge below it.
    const auto [button, body] = MakePressable(node, Direction::Row, {.gap = 6, .padding = {14, 6, 14, Lip + 4}});

    auto& common = node.Add<CommonButton>(button);
    // Added from back to front: shadow, face, line, shine. buttonColors takes three of them in
    // another order: face, line, shadow.
    Image& shadow = AddFace(body, "Shadow", "Button_Shadow");
    Image& face = AddFace(body, "Face", "Button_Face");
    common.buttonColors = {face, AddFace(body, "Line", "Button_Line"), shadow};
    AddFace(body, "Shine", "Button_Shine");
    common.buttonIcon = AddButtonIcon(body, "Icon", options.icon, iconSize);
    // With no scheme given this is true, which suits the light green chosen below.
    const bool isOnColor = options.scheme != Scheme::WHITE;
    common.buttonText = Label(body, words, {.font = height < 80 ? font::Small : font::Button, .outlined = isOnColor});
    common.buttonIcon2 = AddButtonIcon(body, "Icon2", options.icon2, iconSize * 0.8f);
    common.ChangeColor(options.scheme.value_or(Scheme::LIGHT_GREEN));
    return common;
}

CommonButton& PriceButton(Piece parent, std::string_view goodsIcon, ButtonOptions options)
{
    options.size = options.size.value_or(ButtonSize::Card);
    options.icon = goodsIcon;
    CommonButton& button = Button(parent, {}, options);

    // In a list the icons then stand under one another, whatever the prices.
    if (options.size->x > 0 && options.size->x <= ButtonSize::Card.x) {
        // The text was made without flex and so is centred; growing now, it takes the room beside
        // the icon and keeps the icon at the start. A width of 0, or above the card's, leaves the
        // two together.
        Grow(*button.buttonText);
    }
    return button;
}

CommonButton& AdButton(Piece parent, const Words& words, ButtonOptions options)
{
    // Fills only what the caller left open, before Button would choose its own size and colour.
    options.size = options.size.value_or(ButtonSize::Card);
    options.scheme = options.scheme.value_or(Scheme::ORANGE);
    options.icon = options.icon.value_or("UI_Icon_Ads");
    return Button(parent, words, options);
}

fizz::Button& Tappable(Piece piece)
{
    auto& button = piece.node().Add<fizz::Button>();
    piece.node().Add<Squash>(button);
    return button;
}

fizz::Button& IconButton(Piece parent, std::string_view sprite, std::string name, float size)
{
    const auto [button, body] = MakePressable(Area(parent, std::move(name), Vec2{size}), Direction::Row, {});
    Background(body, sprite).keepsAspect = true;
    return button;
}

TileParts Tile(Piece parent, std::string_view icon, const TileOptions& options)
{
    // Without a caption the picture gets 13% of the height as margin: 150 gives 19.5, and anything
    // under about 61 gives 8.
    const float margin = options.caption ? 8 : std::max(options.size.y * 0.13f, 8.f);
    const auto [button, body] = MakePressable(detail::Bar(parent, options.name, options.size, options.flex),
                                              Direction::Column, {.padding = {8, margin, 8, margin + Lip - 2}});
    Image& face = Background(body, options.face);
    // No size is fixed, so the picture takes the height that the caption leaves.
    Image& picture = Grow(Icon(body, icon, Vec2{0}));
    fizz::Label& caption = Label(body, options.caption.value_or(Words{}), {.name = "Caption", .font = font::Tiny});
    caption.node().SetActive(options.caption.has_value());
    return {button, face, picture, caption};
}

TabParts Tab(Piece row, const Words& words, const TabOptions& options)
{
    const auto [button, body] = MakePressable(detail::Bar(row, options.name, options.size, 0), Direction::Row,
                                              {.gap = 8, .padding = {14, 6, 14, Lip + 4}});
    Image& unselected = AddFace(body, "Unselected", "Button_White");
    Image& selected = AddFace(body, "Selected", "Button_Yellow");
    Hidden(options.selected ? unselected : selected);
    if (!options.icon.empty()) {
        Icon(body, options.icon, 48);
    }
    return {button, selected, unselected, Label(body, words, {.font = 26})};
}

fizz::Toggle& Switch(Piece parent, std::string name)
{
    auto& toggle = Area(parent, std::move(name), {100, 52}).Add<fizz::Toggle>();
    // The return type is spelled out, as a plain auto would drop the reference and return a copy
    // of the node.
    const auto addState = [&](std::string_view track, Vec2 knobSide) -> Node& {
        Node& state = AddFace(toggle.node(), std::string(track), track).node();
        Pin(Icon(state, "Knob", 52), knobSide);
        return state;
    };
    toggle.offMark = addState("Toggle_Off", Anchor::Left);
    toggle.onMark = Hidden(addState("Toggle_On", Anchor::Right));
    return toggle;
}

fizz::Toggle& TickBox(Piece parent, std::string name)
{
    auto& toggle = Area(parent, std::move(name), Vec2{52}).Add<fizz::Toggle>();
    Background(toggle, "Checkbox");
    toggle.onMark = Hidden(Pin(Icon(toggle, "UI_Icon_Check", 52), Anchor::Centre, {3, 4})).node();
    return toggle;
}

fizz::Slider& Slider(Piece parent, std::string name)
{
    auto& slider = detail::Bar(parent, std::move(name), {0, 52}, 0).Add<fizz::Slider>();
    Image& back = Fill(Picture(slider, "Gauge_Back"), {10, 12});
    slider.fill = Fill(Picture(back, "Gauge_Green"), 3);
    // The track is inset by 24 at both ends: a knob of 52 centred on an end reaches only 2 beyond
    // the slider.
    slider.handle = Icon(Fill(Area(slider, "Track"), {24, 0}), "Knob", 52).rect();
    // Comes after fill and handle are assigned, so that both start from 0; listeners hear nothing.
    slider.SetValueWithoutNotify(0);
    return slider;
}

fizz::InputField& InputField(Piece parent, std::string name, const Words& placeholder)
{
    auto& field = detail::Bar(parent, std::move(name), {0, 76}, 0).Add<fizz::InputField>();
    Background(field, "Input_Field");
    Node& window = Fill(Area(field, "Window"), {20, 10, 20, 4});
    window.Add<Mask>();
    field.placeholder =
        Fill(Label(window, placeholder, {.name = "Placeholder", .color = color::Stone, .align = Anchor::Left})).node();
    field.label = Pin(Label(window), Anchor::Left);
    // Replaces the style from Label: a long text stays on one line, and what the player types is
    // not read as markup.
    field.label->SetStyle(
        {.size = font::Body, .wraps = false, .maxLines = 1, .align = Anchor::Left, .hasMarkup = false});
    field.caret = Hidden(Pin(Picture(window, "White_Square", {3, 36}, color::Ink), Anchor::Left)).rect();
    return field;
}

fizz::Dropdown& Dropdown(Piece parent, std::string name, std::vector<std::string> options)
{
    Node& node = detail::Bar(parent, std::move(name), {0, 72}, 0);
    Node& body = MakePressable<fizz::Dropdown>(node, Direction::Row, {.gap = 8, .padding = {22, 6, 16, Lip + 4}}).body;
    Background(body, "Button_White");
    auto& dropdown = *node.Get<fizz::Dropdown>();
    dropdown.caption = Label(body, {}, {.flex = 1, .font = font::Small});
    Icon(body, "UI_Icon_Arrow_Down", 34);
    dropdown.buildList = BuildOptionList;
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

DropdownElement& SortMenu(Piece parent, Piece listParent, const std::vector<SortChoice>& choices)
{
    constexpr Vec2 Size{230, 68};
    Node& node = Area(parent, "SortMenu", Size);
    auto& menu = node.Add<DropdownElement>();
    const auto addButton = [&](Node& under, const Words& words, std::string name, Scheme scheme) -> CommonButton& {
        return Button(under, words, {.name = name, .size = Size, .scheme = scheme, .icon2 = "UI_Icon_Arrow_Down"});
    };
    menu.currentButton = addButton(node, {}, "Sort", Scheme::BROWN);

    Node& list = Hidden(Panel(node, {.name = "SortList", .gap = 6, .padding = 12, .sprite = Surface::Outlined}));
    detail::Pin(*list.Get<Rect>(), Anchor::Bottom, Anchor::Top, {0, -4});
    // Taps in the gaps between the buttons then land on the list and not on what lies under it.
    list.Get<Rect>()->isHitTarget = true;
    for (const SortChoice& choice : choices) {
        const std::string name = fmt::format("Sort{}", menu.sortListButtons.size());
        CommonButton& button = addButton(list, choice.words, name, Scheme::YELLOW);
        // The arrow points down, so half a turn makes it point up for a rising order.
        button.buttonIcon2->node().SetLocalRotation(choice.rising ? 180 : 0);
        menu.sortListButtons.emplace_back(button);
    }
    menu.sortListObject = list;
    // Only stored here: the list itself is still a child of the menu's node.
    menu.sortListParent = listParent.node();
    return menu;
}

} // namespace fizz::kit
