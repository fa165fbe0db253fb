/*
 * Runs once for each Language except None: switches to it, plays a while, then checks the labels
 * of the HUD and of each popup that the driver lists. A label must fit, have all its glyphs and
 * have its placeholders filled in.
 */
#include "Engine/Text/TextLayout.h"
#include "Engine/Widgets/Canvas.h"
#include "Engine/Widgets/Label.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Support/PlayTest.h"

namespace fizz {
namespace {

std::vector<Language> Languages()
{
    std::vector<Language> languages = EnumValues<Language>();
    std::erase(languages, Language::None);
    return languages;
}

struct LanguageTest : test::PlayTest, testing::WithParamInterface<Language> {
    // A text without a row would have logged an error, which fails the test by itself.
    static void ExpectAllLegible(std::string_view screen)
    {
        for (const VisibleWidget& widget : VisibleWidgets()) {
            if (const Label* label = widget.label) {
                const std::string where = fmt::format("{}: {} \"{}\"", screen, widget.node->Path(), label->text());
                EXPECT_FALSE(label->IsClipped()) << where;
                EXPECT_FALSE(label->Typeset().hasMissingGlyphs) << where;
                // A "{0" still in the shown text means that its argument was never put in.
                EXPECT_EQ(label->text().find("{0"), std::string::npos) << where;
            }
        }
    }

    static void CloseEverything()
    {
        // The limit of ten keeps a popup that stays, or that brings up another, from holding the
        // test for ever.
        for (int left = 10; left > 0 && PopupManager::Instance()->IsPopup(); --left) {
            PopupManager::Instance()->CurrentPopups().back()->ClosePopup();
        }
    }
};

TEST_P(LanguageTest, TheHudAndEveryPopupAreLegible)
{
    Start();
    Run(fmt::format("language {}", GetParam()));
    Run("stage 102");
    Run("give 41002 100000");
    Run("play 60");
    // Popups left over from the play would otherwise be reported under the HUD's name.
    CloseEverything();
    ExpectAllLegible("HUD");

    const Json report = Run("popups").at(0);
    for (const Json& name : report["popups"].AsArray()) {
        Run("open " + name.AsString());
        Run("wait 2");
        ExpectAllLegible(name.AsString());
        CloseEverything();
    }
}

INSTANTIATE_TEST_SUITE_P(Every, LanguageTest, testing::ValuesIn(Languages()),
                         [](const auto& test) { return std::string(ToString(test.param)); });

} // namespace
} // namespace fizz
