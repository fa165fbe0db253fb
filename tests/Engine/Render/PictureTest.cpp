/*
 * Renders small scenes off the real renderer and checks the result by counting pixels of exact
 * colours. The fixture places sprites and widgets by screen point, steps the engine and captures a
 * bitmap, against a background colour that shows wherever nothing was drawn. The tests cover
 * tiling, stretched panels, clipping, text in many languages, partial fills, fading, edge
 * blending, draw order and a frame too full for one batch. The last test checks the camera's
 * conversions by numbers alone.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Window.h"
#include "Engine/Text/Typesetter.h"
#include "Engine/Widgets/CanvasGroup.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Label.h"
#include "Engine/Widgets/Layout.h"
#include "Engine/Widgets/ScrollView.h"
#include "Support/WidgetTest.h"

namespace fizz {
namespace {

constexpr uint32_t Ink = 0x4a3428;
constexpr uint32_t White = 0xffffff;
constexpr uint32_t Sky = 0x6cb6f0;

struct Sample {
    const char* language;
    const char* text;
};

constexpr Sample Samples[] = {
    {"en", "Sell 20 oranges"},         {"ko", "오렌지 20개 판매"},          {"ja", "オレンジを20個売ろう"},
    {"de", "Verkaufe 20 süße Äpfel"},  {"es", "¡Vende 20 piñas más!"},      {"fr", "Vends 20 œufs à l’été"},
    {"id", "Jual 20 buah jeruk"},      {"pt", "Venda 20 maçãs e pães"},     {"th", "ขายน้ำส้มคั้น 20 แก้ว"},
    {"vi", "Bán 20 ly nước cam ngọt"}, {"zh-CN", "卖出20个橙子，直接升级"}, {"zh-TW", "賣出20個柳橙，直接升級"},
    {"ru", "Продайте 20 апельсинов"},
};

// Counts the pixels that match the colour exactly, so blended edge pixels are left out. The
// maximum edges are exclusive: a box from (375, 0) to (376, 40) is one column of 40 pixels.
int Count(const Bitmap& picture, const Box& box, uint32_t rgb)
{
    int count = 0;
    for (int y = int(box.min.y); y < int(box.max.y); ++y) {
        for (int x = int(box.min.x); x < int(box.max.x); ++x) {
            count += picture.RgbAt(x, y) == rgb;
        }
    }
    return count;
}

// Draws with the shipped art, at the reference size: a screen point is a pixel.
class PictureTest : public test::WidgetTest {
protected:
    PictureTest() { camera.background = Color::Hex(Sky); }

    // The converted point is handed over as a position under the parent, so it matches the screen
    // point only while the parent adds no offset, turn or scale of its own.
    SpriteRenderer& AddSprite(Node& parent, std::string_view name, Vec2 screenPoint, Color color = {}, float z = 0)
    {
        auto& renderer = parent.AddChild("Sprite", camera.ScreenToWorld(screenPoint), z).Add<SpriteRenderer>(name);
        renderer.color = color;
        return renderer;
    }

    Rect& AddRectAt(const Box& screenBox)
    {
        Rect& rect = AddRect(screen, screenBox.Size());
        // Anchored positions count from the middle of the screen with y upwards, while screen
        // points have y downwards, hence the -1. On a screen of 750 by 1334, a box centred on
        // (200, 200) gets (-175, 467).
        rect.SetAnchoredPosition((screenBox.Centre() - ReferenceSize / 2.f) * Vec2{1, -1});
        return rect;
    }

    Bitmap Capture()
    {
        // The step lets layout and changed properties take effect before the picture is taken.
        Step();
        return renderer.Capture();
    }

    Camera& camera = Spawn<Camera>();
    // Must stay above the renderer, which is constructed from it and has to be destroyed first.
    Window window{ReferenceSize};
    Renderer renderer{window};
};

TEST_F(PictureTest, ShowsSpritesAPanelAScrolledListAndEveryLanguageInOneBatch)
{
    SpriteRenderer& sand = AddSprite(Root(), "Beach_Sand", {375, 1200}, {}, 1);
    sand.mode = SpriteRenderer::Mode::Tiled;
    sand.size = {9, 2.2f};
    // Moves the node so that the middle of the sprite, not its pivot, lands on the requested
    // point. With the node at y -5 and the middle at -4, the node goes to -6 and the middle to -5.
    // The bounds depend on mode and size, so those are set first.
    sand.node().SetPosition(sand.node().Position() * 2.f - sand.Bounds().Centre());
    AddSprite(Root(), "Prop_Palm", {110, 1280});
    AddSprite(Root(), "Prop_Palm", {640, 1280}).flipX = true;
    AddSprite(Root(), "Bird_Base_1_Yellow_Whole", {290, 1280}).node().SetLocalScale(1.8f);
    AddSprite(Root(), "Bird_Base_2_Pink_Whole", {460, 1280}).node().SetLocalRotation(20);

    AddRectAt({{20, 20}, {730, 1060}}).node().Add<Image>(Sprite::Named("Popup_Frame"));
    std::vector<std::pair<Label*, Label*>> labels;
    for (const Sample& sample : Samples) {
        // Both labels of a language share a row, as the list grows only once the pair is made. The
        // thirteenth row ends at 44 + 50 * 13 = 694, above the scrolled list at 730.
        const float top = 44 + 50 * float(labels.size());
        const auto add = [&](float left, float outline, uint32_t color) {
            auto& label =
                AddRectAt({{left, top}, {left + 330, top + 50}})
                    .node()
                    .Add<Label>(sample.text,
                                LabelStyle{.size = 26, .minSize = 20, .outline = outline, .language = sample.language});
            label.color = Color::Hex(color);
            label.outlineColor = Color::Hex(Ink);
            return &label;
        };
        labels.push_back({add(40, 0, Ink), add(380, 3.5f, White)});
    }

    const Box listBox{{60, 730}, {690, 1000}};
    Node& list = AddRectAt(listBox).node();
    list.Add<Mask>();
    auto& scroll = list.Add<ScrollView>();
    Rect& content = AddRect(list, {630, 0}, {.height = Sizing::Content});
    content.SetAnchor(Anchor::Top);
    // With anchor and pivot both at the top, the content grows downwards from the top of the list
    // as rows are added.
    content.SetPivot(Anchor::Top);
    content.node().Add<LineLayout>(Direction::Column);
    scroll.content = content;
    const uint32_t rowColors[] = {0xff6b5e, 0xff9f3d, 0x6cc95f, 0xb58cf0, 0xffcf3f};
    for (const uint32_t color : rowColors) {
        Node& row = AddRect(content.node(), {630, 100}).node();
        row.Add<Image>(Sprite::Named("White_Square")).color = Color::Hex(color);
        AddRect(row, {500, 100}).node().Add<Label>("3.00s → <color=#0000ff><size=150%>12.4A</size></color>").color =
            Color::Hex(Ink);
    }
    // Gives the layout a step to place the five rows before the list is scrolled.
    Step();
    scroll.SetOffset({0, 150});

    const Bitmap picture = Capture();
    picture.SavePng(engine.assets().Folder().parent_path() / "picture-test.png");
    EXPECT_EQ(renderer.Draw(), 1);

    // The ground has no gaps between its tiles, and the flipped palm mirrors the other.
    EXPECT_EQ(Count(picture, {{0, 1095}, {750, 1305}}, Sky), 0);
    // Makes sure that there is a palm to compare, since two empty areas would also count as alike.
    // The two areas mirror each other about x 375.
    EXPECT_GT(Count(picture, {{0, 1070}, {110, 1290}}, Ink), 100);
    EXPECT_NEAR(Count(picture, {{0, 1070}, {110, 1290}}, Ink), Count(picture, {{640, 1070}, {750, 1290}}, Ink), 10);

    // The panel's corner stays round and its outline thin, however far it is stretched.
    EXPECT_EQ(picture.RgbAt(24, 24), Sky);
    // This column passes above the first label, and the row below passes between the last label
    // and the list, so only the panel's own outline can add to the count.
    EXPECT_EQ(Count(picture, {{375, 0}, {376, 40}}, Ink), 4);
    EXPECT_EQ(Count(picture, {{0, 710}, {50, 711}}, Ink), 4);

    // The list starts half-way through its second row, and nothing of it shows outside.
    const Box listEdge{{70, 0}, {71, 1060}};
    // The list shows 270 pixels from y 730, scrolled by 150. Row 0 is wholly above it, row 1 keeps
    // its lower 50, rows 2 and 3 are whole, and row 4 begins at 980, which leaves 20. The counted
    // column is one pixel wide, so each count is a height.
    const int shownHeights[] = {0, 50, 100, 100, 20};
    for (size_t row = 0; row < std::size(rowColors); ++row) {
        EXPECT_EQ(Count(picture, listEdge, rowColors[row]), shownHeights[row]) << "row " << row;
    }
    EXPECT_GT(Count(picture, listBox, 0x0000ff), 1000);
    // Unclipped, row 1 would begin at y 680, and the upper part of its blue text would show in
    // this band.
    EXPECT_EQ(Count(picture, {{0, 695}, {750, 730}}, 0x0000ff), 0);

    // Letters that were blurred would leave few pixels of their full colour.
    for (const auto& [plain, outlined] : labels) {
        SCOPED_TRACE(plain->style().language);
        EXPECT_FALSE(plain->Typeset().hasMissingGlyphs);
        EXPECT_GT(Count(picture, plain->rect().ScreenBox(), Ink), 500);
        EXPECT_GT(Count(picture, outlined->rect().ScreenBox(), White), 500);
        EXPECT_GT(Count(picture, outlined->rect().ScreenBox(), Ink), 1500);
    }
}

TEST_F(PictureTest, AnImageShowsItsFilledPartAndFadesWithItsGroup)
{
    const Box box{{100, 100}, {300, 300}};
    auto& image = AddRectAt(box).node().Add<Image>(Sprite::Named("White_Square"));
    image.fillAmount = 0.25f;
    // A quarter of the 200 by 200 box is 10000 pixels in each case: the left strip, the bottom
    // strip, or the top right quadrant.
    const std::pair<Image::Fill, Box> cases[] = {{Image::Fill::Horizontal, {{100, 100}, {150, 300}}},
                                                 {Image::Fill::Vertical, {{100, 250}, {300, 300}}},
                                                 {Image::Fill::Radial, {{200, 100}, {300, 200}}}};
    for (const auto& [fill, filled] : cases) {
        image.fill = fill;
        const Bitmap picture = Capture();
        EXPECT_GT(Count(picture, filled, White), 8000);
        // Equal counts mean that no white lies outside the filled part.
        EXPECT_EQ(Count(picture, box, White), Count(picture, filled, White));
    }

    screen.Add<CanvasGroup>().alpha = 0.5f;
    // The point lies in the quadrant that the last, radial case left filled. Half white over the
    // sky gives a red of (255 + 108) / 2 = 181.5.
    EXPECT_NEAR(Capture().RgbAt(250, 150) >> 16, (0xff + (Sky >> 16)) / 2.0, 2);
}

TEST_F(PictureTest, WhiteOnWhiteLeavesNoDarkFringe)
{
    camera.background = Color::White();
    Node& disc = AddSprite(Root(), "White_Disc", {300.3f, 300.6f}).node();
    // The fractional position, odd scale and rotation make the edges fall between pixels, where
    // white is blended with the transparent surroundings and any dark colour stored there would
    // show.
    disc.SetLocalScale(3.3f);
    disc.SetLocalRotation(30);
    AddSprite(Root(), "Glow", {300, 800}, Color::White().WithAlpha(0.5f));
    AddRect(screen, {400, 100}).node().Add<Label>("Fringe").node().SetLocalRotation(10);

    EXPECT_THAT(Capture().pixels, testing::Each(testing::Truly([](uint32_t pixel) { return (pixel & 255) >= 253; })));
}

TEST_F(PictureTest, SortsByLayerThenDepthThenTreeAndKeepsAGroupTogether)
{
    const Vec2 spot{300, 300};
    const auto add = [&](Node& parent, uint32_t rgb, float z) -> SpriteRenderer& {
        return AddSprite(parent, "White_Square", spot, Color::Hex(rgb), z);
    };
    const auto shown = [&] { return Capture().RgbAt(300, 300); };

    add(Root(), 0x000010, 0);
    add(Root(), 0x000020, 0);
    SpriteRenderer& behind = add(Root(), 0x000030, 1);
    // At equal depth the later sibling covers the earlier one, and the sprite at depth 1 lies
    // behind both.
    EXPECT_EQ(shown(), 0x000020u);

    Node& figure = Root().AddChild("Figure", {}, 0.5f);
    figure.Add<SortGroup>();
    add(figure, 0x000040, -9);
    add(figure, 0x000050, -1);
    // The depths -9 and -1 count only inside the group. As a whole it stands at 0.5, behind the
    // sprites at 0.
    EXPECT_EQ(shown(), 0x000020u);
    figure.SetLocalZ(-0.5f);
    // Now the whole group is in front, and inside it -9 beats -1 although that sprite was added
    // first.
    EXPECT_EQ(shown(), 0x000040u);

    behind.layer = layer::Effects;
    // The layer is compared before the depth, so the sprite at depth 1 covers even the group.
    EXPECT_EQ(shown(), 0x000030u);
    behind.SetEnabled(false);
    figure.SetActive(false);
    EXPECT_EQ(shown(), 0x000020u);
}

TEST_F(PictureTest, AFrameThatOverflowsThePageIsStillRight)
{
    AddSprite(Root(), "UI_Icon_Star", {100, 100});
    const Bitmap before = Capture();

    for (int size = 300; size < 340; ++size) {
        // Forty font sizes with six large letters each ask for up to 240 different glyphs. They
        // stay below the two areas compared afterwards.
        AddRectAt({{0, 700}, {750, 1300}}).node().Add<Label>("WMOQGH", LabelStyle{.size = float(size), .wraps = false});
    }
    AddRectAt({{300, 50}, {400, 150}}).node().Add<Image>(Sprite::Named("White_Square"));
    const Bitmap after = Capture();

    EXPECT_GT(renderer.Draw(), 1);
    // The star comes before the flood of glyphs and the square after it, so both sides of the
    // overflow are checked.
    EXPECT_EQ(Count(after, {{0, 0}, {200, 200}}, Ink), Count(before, {{0, 0}, {200, 200}}, Ink));
    EXPECT_EQ(Count(after, {{300, 50}, {400, 150}}, White), 100 * 100);
}

TEST(CameraTest, ConvertsBothWaysAndLetterboxes)
{
    // The second number is half the height in world units: 1334 / (2 * 13.34) gives 50 pixels a
    // unit. The point (11, 22) is 1 right of and 2 above the centre, so it lands on (375 + 50, 667
    // - 100).
    const View view{{10, 20}, 13.34f};
    EXPECT_THAT(view.WorldToScreen({11, 22}), test::IsAt(425, 567));
    EXPECT_THAT(view.ScreenToWorld({425, 567}), test::IsAt(11, 22));

    // A height of 667 allows a width of 375. Of the 625 pixels left over, half goes to each side,
    // cut down to 312.
    EXPECT_EQ(Letterbox({1000, 667}), (Box{{312, 0}, {687, 667}}));
    EXPECT_EQ(Letterbox({375, 867}), (Box{{0, 100}, {375, 767}}));
}

} // namespace
} // namespace fizz
