/*
 * Runs the art compiler on small SVG sheets written into the test's folder, and looks at the
 * sprites, counts and errors that come of it. Write puts a sheet under sources(), Compile bakes it
 * into content(), and the fixture starts the engine on that same content folder, so a sprite can
 * be looked up or drawn right after a compile.
 */
#include "Content/Art/ArtCompiler.h"

#include "Content/Art/Sheet.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Render/Window.h"
#include "Support/EngineTest.h"

#include <fstream>

namespace fizz {
namespace {

namespace fs = std::filesystem;

constexpr const char* Plain = R"(<symbol id="Plain" viewBox="0 0 8 8"/>)";

class ArtCompilerTest : public test::EngineTest {
protected:
    ArtCompilerTest() : EngineTest({.contentFolder = content()}) {}

    static fs::path sources() { return test::Folder() / "sources"; }
    static fs::path content() { return test::Folder() / "content"; }
    static int Compile() { return art::Compile(sources(), content()); }

    static void Write(const std::string& name, const std::string& text)
    {
        fs::create_directories((sources() / name).parent_path());
        std::ofstream(sources() / name) << (name.ends_with(".svg") ? "<svg>" + text + "</svg>" : text);
    }
};

TEST_F(ArtCompilerTest, ASymbolReachesTheScreenWithItsStylePivotAndReferences)
{
    Write("style.css", ".red { fill: #f00; }");
    // The view box spans x -10 to 30 and y -10 to 50, so the pivot (-10, 50) is its bottom left
    // corner. Measured upwards from there, the bounds are 0 to 40 and 0 to 60, and the red square
    // of 20 covers the top left, 40 to 60 above the pivot.
    Write("Pictures/flags.svg", R"(
        <defs><rect id="patch" class="red" width="20" height="20"/></defs>
        <symbol id="Patch" viewBox="0 0 20 20"><use href="#patch"/></symbol>
        <symbol id="101" viewBox="-10 -10 40 60" data-pivot="-10 50" data-slice="1 2 3 4">
          <use href="#Patch" x="-10" y="-10" width="20" height="20"/>
        </symbol>)");
    Compile();

    const Sprite flag = Sprite::Named("101");
    EXPECT_EQ(flag.Bounds(), (Box{{0, 0}, {40, 60}}));
    EXPECT_EQ(flag.Border(), (Slice{1, 2, 3, 4}));
    EXPECT_EQ(SpriteLibrary::Get().Find("Pictures", "101"), flag);
    EXPECT_FALSE(SpriteLibrary::Get().Find("World", "101"));
    EXPECT_FALSE(Sprite::Has("patch"));
    test::ExpectError("no sprite named \"patch\"");
    EXPECT_FALSE(Sprite::Named("patch"));

    Window window(ReferenceSize);
    Renderer renderer(window);
    auto& shown = Root().Add<SpriteRenderer>(flag);
    const Bitmap picture = renderer.Capture();
    // 50 above the pivot is inside the square; 10 above it is under the square, where nothing is
    // drawn.
    EXPECT_EQ(picture.RgbAt(375 + 10, 667 - 50), 0xff0000u);
    EXPECT_EQ(picture.RgbAt(375 + 10, 667 - 10), 0u);

    // A picture that is no longer drawn is released.
    EXPECT_EQ(renderer.textures().PictureCount(), 1u);
    shown.SetEnabled(false);
    for (int frame = 0; frame < 200; ++frame) {
        renderer.Draw();
    }
    EXPECT_EQ(renderer.textures().PictureCount(), 0u);
}

TEST_F(ArtCompilerTest, BakesOnlyWhatChangedAndForgetsWhatIsGone)
{
    Write("World/a.svg", Plain);
    Write("World/b.svg", R"(<symbol id="B" viewBox="0 0 8 8"/>)");
    EXPECT_EQ(Compile(), 2);
    EXPECT_EQ(Compile(), 0);
    Write("World/b.svg", R"(<symbol id="B" viewBox="0 0 9 9"/>)");
    EXPECT_EQ(Compile(), 1);
    // Neither sheet has a rect, yet both are baked again: a change of style counts as a change of
    // every sheet here.
    Write("style.css", "rect { fill: red; }");
    EXPECT_EQ(Compile(), 2);

    fs::remove(sources() / "World/a.svg");
    EXPECT_EQ(Compile(), 0);
    EXPECT_FALSE(Sprite::Has("Plain"));
    EXPECT_EQ(Sprite::Named("B").Size(), Vec2(9));
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(content() / "art/World")), 1);
}

TEST_F(ArtCompilerTest, AFaultNamesTheFileAndTheCause)
{
    // In the slice case, 5 + 5 = 10 does not fit a picture of 8. The last case clashes with
    // Bird/good.svg, as a name is taken across folders and not just within its own.
    const std::pair<const char*, const char*> cases[] = {
        {"\n<symbol id=x>", "line 2"},
        {R"(<symbol viewBox="0 0 8 8"/>)", "no id"},
        {R"(<symbol id="X"/>)", "X: it has no viewBox"},
        {R"(<symbol id="X" viewBox="0 0 8 8" data-pivot="1"/>)", "data-pivot must be 2 numbers"},
        {R"(<symbol id="X" viewBox="0 0 8 8" data-slice="5 0 5 0"/>)", "does not fit"},
        {R"(<symbol id="X" viewBox="0 0 8 8"><use href="#gone"/></symbol>)", "no \"#gone\""},
        {R"(<symbol id="X" viewBox="0 0 8 8"/><symbol id="X" viewBox="0 0 8 8"/>)", "used twice"},
        {Plain, "\"Plain\" is already taken"},
    };
    Write("Bird/good.svg", Plain);
    for (const auto& [sheet, cause] : cases) {
        Write("World/bad.svg", sheet);
        EXPECT_THAT(Compile, testing::ThrowsMessage<art::ArtError>(
                                 testing::AllOf(testing::HasSubstr("World/bad.svg: "), testing::HasSubstr(cause))));
    }
}

} // namespace
} // namespace fizz
