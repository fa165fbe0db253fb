/*
 * Builds popups from the kit functions and works them as a player would, through taps, drags and
 * keys sent to the input. Every test starts with a fresh frame on the screen and adds its widgets
 * to the frame's body. What is checked is mostly what can be seen: boxes on the screen, texts,
 * active marks and which node a press would reach. Tests that need table rows or a language set
 * them first, because labels and slots take their content from there.
 */
#include "Game/UI/Kit/Kit.h"

#include "Engine/Text/Typesetter.h"
#include "Game/Core/ColorManager.h"
#include "Game/Table/AllTables.h"
#include "Game/UI/Common/SafeArea.h"
#include "Game/UserData/UserData.h"
#include "Support/TestTables.h"
#include "Support/WidgetTest.h"

namespace fizz::test {
namespace {

using testing::ElementsAre;

class KitTest : public WidgetTest {
protected:
    // Declaring this overload hides the inherited ones, so the using line below brings them back.
    // The name must exist on the screen, as the result of Find is used unchecked.
    void Tap(std::string_view name) { WidgetTest::Tap(*screen.Find(name)->Get<Rect>()); }
    using WidgetTest::Tap;

    const kit::FrameParts frame = kit::Frame(screen, "Popup", "Title");
};

TEST_F(KitTest, AFrameGrowsWithItsListUntilTheListMustScroll)
{
    const auto list = kit::List(kit::Column(frame.body));
    CommonButton& ok = kit::Button(frame.body, "OK");
    Rect& panel = *frame.panel.Get<Rect>();
    kit::Card(list, {.size = {0, 140}});
    // The height is taken with one card in place, so the second card's 140 is the least that the
    // panel must gain. Spacing may add more.
    const float height = panel.Size().y;
    kit::Card(list, {.size = {0, 140}});
    EXPECT_GE(panel.Size().y, height + 140);
    EXPECT_EQ(list.scroll.Range().y, 0);

    for (int i = 0; i < 20; ++i) {
        kit::Card(list, {.size = {0, 140}});
    }
    EXPECT_GT(list.scroll.Range().y, 0);
    // With the list at its limit, the button below it must still be on the panel and within reach.
    // A press beside the panel lands on the dim, and one on the list's cards finds no target.
    EXPECT_EQ(input.PressTargetAt(CentreOf(ok)), &ok.node());
    EXPECT_EQ(input.PressTargetAt(CentreOf(frame.close)), &frame.close.node());
    EXPECT_EQ(input.PressTargetAt({5, 5}), &frame.dim.node());
    EXPECT_EQ(input.PressTargetAt(CentreOf(list.scroll)), nullptr);
}

TEST_F(KitTest, LongWordsShrinkToFitEveryPiece)
{
    const std::string words = "Produktionsgeschwindigkeit erhöhen";
    frame.title.SetText(words);
    Node& card = kit::Card(frame.body);
    kit::Icon(card, "UI_Icon_Money");
    kit::Label(kit::Details(card), words);
    kit::Amount(card, "UI_Icon_Dia", "123.4AB");
    kit::AdButton(card, "Kostenlos ansehen");
    Node& tabs = kit::Row(frame.body);
    kit::Tab(tabs, words);
    kit::Tab(tabs, words);
    kit::Button(frame.body, words);

    // Checks each label that is visible, so a new kit piece is covered as soon as it is added
    // above.
    for (const VisibleWidget& widget : VisibleWidgets()) {
        EXPECT_FALSE(widget.label && widget.label->IsClipped()) << widget.node->Path();
    }
    // Shrinking alone is not enough: the card's last child must also end within the card's right
    // edge.
    EXPECT_LE(card.Children().back()->Get<Rect>()->ScreenBox().max.x, card.Get<Rect>()->ScreenBox().max.x);
}

TEST_F(KitTest, ACommonButtonRunsItsHandlersAndRemembersOnlyItsDefaultScheme)
{
    CommonButton& button = kit::Button(frame.body, "Buy");
    std::vector<int> calls;
    // The first handler removes both while the button is calling them. The second still runs for
    // that tap, and the next tap calls nobody, which leaves a single 2.
    button.AddListener(&button, [&] { button.RemoveAllListeners(); });
    button.AddListener(&button, [&] { calls.push_back(2); });
    Tap(button);
    Tap(button);
    EXPECT_THAT(calls, ElementsAre(2));

    // ChangeColor sets the scheme that SetEnableColor returns to. SetCommonColor shows red without
    // replacing it, and an empty slot among the colours must be tolerated throughout.
    button.ChangeColor(CommonButtonColor::PINK);
    button.buttonColors[1] = nullptr;
    button.SetCommonColor(CommonButtonColor::RED);
    button.SetDisableColor();
    button.SetEnableColor();
    EXPECT_EQ(button.buttonColors[2]->color, ColorManager::GetCommonButtonColors(CommonButtonColor::PINK)[2]);
}

TEST_F(KitTest, TextsFollowTheLanguageAlsoWhereTheScreenWroteItsOwn)
{
    // This label is made before its row exists, and its root is inactive when the rows and the
    // language arrive. It has to catch up when it is shown again.
    Label& early = kit::Label(frame.body, 7);
    Step();
    frame.root.SetActive(false);
    SetRows<StringTable>({{.Index = 7, .String_En = "Shop", .String_DE = "Laden"}});
    UserSettingData& settings = UserData::Instance().userSettingData;
    settings.SetLanguage(Language::_String_En);
    Label& overwritten = kit::Label(frame.body, 7);
    EXPECT_EQ(overwritten.text(), "Shop");
    // A text set by hand lasts until the next change of language, which writes row 7 again.
    overwritten.SetText("12");

    frame.root.SetActive(true);
    EXPECT_EQ(early.text(), "Shop");
    settings.SetLanguage(Language::_String_DE);
    EXPECT_EQ(early.text(), "Laden");
    EXPECT_EQ(overwritten.text(), "Laden");
    EXPECT_EQ(Typesetter::Get().Language(), "de");
}

TEST_F(KitTest, ASwitchFlipsAndASliderFollowsTheFinger)
{
    Toggle& toggle = kit::Switch(frame.body, "Sound");
    Slider& slider = kit::Slider(frame.body, "Volume");
    Tap(toggle);
    EXPECT_TRUE(toggle.IsOn() && toggle.onMark->IsActive() && !toggle.offMark->IsActive());

    // A tap lands on the centre, hence half the range.
    Tap(slider);
    EXPECT_NEAR(slider.Value(), 0.5f, 0.001f);
    Drag(CentreOf(slider), {500, 40});
    EXPECT_EQ(slider.fill->fillAmount, 1);
}

TEST_F(KitTest, AFieldEditsWholeCharactersUpToItsLimit)
{
    InputField& field = kit::InputField(frame.body, "Code");
    field.characterLimit = 4;
    int backs = 0;
    input.onBack.Connect([&] { ++backs; });
    // Nothing has the focus yet, so this text goes nowhere.
    input.Type("lost");
    Tap(field);
    // The line break is dropped and the limit counts characters, not bytes, leaving "aé한b". Left
    // puts the cursor before the b, Backspace removes 한, and x takes its place.
    input.Type("aé\n한bcd");
    input.PressKey(KeyCode::Left);
    input.PressKey(KeyCode::Backspace);
    input.Type("x");
    // The field uses up the first Back to end the edit, so onBack stays silent until the second
    // one.
    input.PressKey(KeyCode::Back);
    input.Type("y");
    Step();
    EXPECT_EQ(field.text(), "aéxb");
    EXPECT_EQ(backs, 0);

    input.PressKey(KeyCode::Back);
    Step();
    EXPECT_EQ(backs, 1);
}

TEST_F(KitTest, ADropdownPicksAnOptionOrClosesOnAPressElsewhere)
{
    Dropdown& dropdown = kit::Dropdown(frame.body, "Goods", {"Money", "Gems", "Tickets"});
    Tap(dropdown);
    // Options are numbered from 0, so this is "Gems" and its value is 1.
    Tap("Option1");
    EXPECT_EQ(dropdown.caption->text(), "Gems");
    Tap(dropdown);
    // A press outside closes the list and keeps the earlier choice.
    Tap(Vec2{5, 5});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.Value(), 1);
}

TEST_F(KitTest, TheSortMenuOpensUnderItsButtonAndShowsTheChoice)
{
    DropdownElement& menu = kit::SortMenu(frame.body, kit::Layer(frame.root, "Menus"), {{"Grade"}, {"Grade", true}});
    int chosen = -1;
    menu.Init([&](int order) { chosen = order; });
    Tap("Sort");
    // Screen y grows downwards, so the top edge of the list meets the bottom edge of the button.
    EXPECT_NEAR(menu.sortListObject->Get<Rect>()->ScreenBox().min.y, menu.node().Get<Rect>()->ScreenBox().max.y, 1);
    // Both entries have the same text. The handler tells them apart by position, the player by the
    // arrow.
    Tap("Sort1");
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(menu.currentButton->buttonText->text(), "Grade");
    EXPECT_EQ(menu.currentButton->buttonIcon2->node().LocalRotation(), 180); // The rising order's arrow points up.
    EXPECT_FALSE(menu.sortListObject->IsActive());
}

TEST_F(KitTest, ASlotWritesQuantitiesAndLeavesOutAnUnknownBuff)
{
    EditTable<BuffTable>();
    ItemSlot& slot = kit::Slot(frame.body);
    // 1500 is shortened to 1.50 thousand, written with the unit A. A quantity of 1 is left
    // unwritten.
    slot.SetItemData(Sprite::Named("UI_Icon_Dia"), 1500);
    EXPECT_EQ(slot.itemQuantityText->text(), "x1.50A");
    slot.SetItemData(Sprite::Named("UI_Icon_Dia"), 1);
    EXPECT_EQ(slot.itemQuantityText->text(), "");
    // For an unknown buff the given text is dropped together with the icon.
    slot.SetBuffData(6000, "5m");
    EXPECT_FALSE(slot.itemIcon->sprite);
    EXPECT_EQ(slot.itemQuantityText->text(), "");
}

TEST_F(KitTest, TheBarsMoveOutOfTheUnsafeMargins)
{
    auto& area = screen.Add<SafeArea>();
    area.safeRect = {{0, 0.05f}, {1, 0.9f}};
    area.rectTransformTop = AddRect(screen, {});
    area.rectTransformBottom = AddRect(screen, {});
    area.popupManagerTransform = kit::Layer(screen, "Popups").Get<Rect>();
    Step();
    // The numbers fit a screen 1334 high. The top margin is 1 - 0.9 = 0.1, or 133.4, and the top
    // bar moves by all of it. The bottom margin is 0.05, or 66.7, and the bottom bar moves by
    // half.
    EXPECT_THAT(area.rectTransformTop->AnchoredPosition(), IsAt(0, -133.4f));
    EXPECT_THAT(area.rectTransformBottom->AnchoredPosition(), IsAt(0, 33.35f));
    EXPECT_THAT(area.popupManagerTransform->ScreenBox().min, IsAt(0, 133.4f));
}

} // namespace
} // namespace fizz::test
