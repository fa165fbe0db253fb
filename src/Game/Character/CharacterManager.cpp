/*
 * Hands out bird templates by colour from a map that fills as loads finish. A colour that is not
 * in the map goes through LoadBirdBody, which the preload uses as well.
 */
#include "Game/Character/CharacterManager.h"

#include "Game/Core/ResourcesLoader.h"

namespace fizz {

std::string CharacterManager::BodyAddress(BirtColorType type)
{
    return fmt::format("Bird/{}", type);
}

void CharacterManager::LoadBirdBodyAsync(BirtColorType type, Callback<const Template*> onComplete)
{
    if (const auto loaded = _birdBodyDic.find(type); loaded != _birdBodyDic.end()) {
        onComplete(loaded->second);
    } else {
        StartRoutine(LoadBirdBody(type, std::move(onComplete)));
    }
}

Routine CharacterManager::LoadBirdBody(BirtColorType type, Callback<const Template*> onComplete)
{
    // A colour without an asset is answered with null and not stored, so it is looked up again at
    // the next request.
    if (!Engine::Get().assets().Exists(BodyAddress(type))) {
        co_return onComplete(nullptr);
    }
    const auto onLoad = [this, type, onComplete](Template* build) {
        if (build) {
            // Stored before the answer goes out, so a callback that asks for this colour again
            // finds it in the map.
            _birdBodyDic[type] = build;
        }
        onComplete(build);
    };
    co_await ResourcesLoader::LoadResource<Template>(BodyAddress(type), {this, onLoad});
}

// Side by side: one after the other they would hold the boot up for a frame or two each.
Routine CharacterManager::PreloadAllBirdBody()
{
    std::vector<RoutineHandle> loads;
    for (const BirtColorType type : EnumValues<BirtColorType>()) {
        loads.push_back(StartRoutine(LoadBirdBody(type, {})));
    }
    co_await WaitWhile([&loads] { return std::ranges::any_of(loads, &RoutineHandle::IsRunning); });
}

} // namespace fizz
