/*
 * Keeps the table of scene builders by name and opens one in a page over the game, whose close
 * button asks the engine to quit.
 */
#include "Workbench/Workbench.h"

#include "Game/Core/GameScene.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Kit/Kit.h"

namespace fizz::workbench {
namespace {

// Takes the string by value, because the routine goes on waiting after Open returns and a view
// could dangle by then.
Routine OpenProcess(std::string scene)
{
    co_await WaitUntil([] { return GameScene::Instance()->IsLoadComplete(); });
    const auto build = [&scene](Node& layer) -> Node& {
        const auto page = kit::Page(layer, "Workbench", scene);
        page.close.onClick.Connect(&page.root, [] { Engine::Get().RequestQuit(); });
        // An unknown name would throw here; main rules that out beforehand.
        return Scenes().at(scene)(page.body);
    };
    Instantiate(build, *UIManager::Instance()->smallLoadingTransform);
}

} // namespace

const std::map<std::string_view, Template>& Scenes()
{
    static const std::map<std::string_view, Template> scenes{
        {"animations", BuildAnimationViewer}, {"sdk", BuildSdkSample}, {"grid", BuildGridTester}};
    return scenes;
}

void Open(std::string_view scene)
{
    GameScene::Instance()->StartRoutine(OpenProcess(std::string(scene)));
}

} // namespace fizz::workbench
