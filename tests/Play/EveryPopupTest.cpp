/*
 * Opens the popups that the driver lists one at a time, closing what is open before each, and
 * fails on any widget reported as clipped.
 */
#include "Game/UI/Popup/PopupManager.h"
#include "Support/PlayTest.h"

namespace fizz {
namespace {

// Each class of the driver's list.
using EveryPopupTest = test::PlayTest;

TEST_F(EveryPopupTest, OpensWithItsTextsWhole)
{
    Start();
    const Json report = Run("popups").at(0);
    for (const Json& name : report["popups"].AsArray()) {
        SCOPED_TRACE(name.AsString());
        // Iterates over a copy, since closing a popup can change the manager's list.
        for (const Ref<PopupBase>& popup : std::vector(PopupManager::Instance()->CurrentPopups())) {
            popup->ClosePopup();
        }
        Run("open " + name.AsString());
        for (const Json& widget : Run("ui")) {
            EXPECT_EQ(widget["clipped"], false) << widget["path"].AsString();
        }
    }
}

} // namespace
} // namespace fizz
