/*
 * Writes records to the store directly or, while a batch is on, into a map that keeps the last
 * text of each key. A flush, whether called, run by the end of a scope or by the fallback routine,
 * hands the map to the store and turns the batch off. The batch is shared through the engine, so
 * the static methods work on it without the component.
 */
#include "Game/UserData/GameManager.h"

#include "Engine/Storage/Store.h"

#include <map>

namespace fizz {
namespace {

constexpr float BatchFallbackSeconds = 0.5f;

struct Batch {
    bool isOn = false;
    std::map<std::string, std::string> pendingSaves;
};

Batch& CurrentBatch()
{
    return Engine::Get().Shared<Batch>();
}

} // namespace

std::string GameManager::LoadPlayerPrefs(std::string_view saveKey)
{
    return Engine::Get().store().GetString(saveKey);
}

void GameManager::SavePlayerPrefs(std::string_view saveKey, std::string data)
{
    if (!CurrentBatch().isOn) {
        SavePlayerPrefsImmediate(saveKey, std::move(data));
        return;
    }
    CurrentBatch().pendingSaves[std::string(saveKey)] = std::move(data);
    // Later writes leave a running fallback alone, so a steady stream of them cannot put the flush
    // off. Without an instance the texts wait for a call of FlushBatchSave.
    if (const Ref<GameManager> manager = Instance(); manager && !manager->_fallback.IsRunning()) {
        manager->_fallback = manager->StartRoutine(DebouncedBatchSave());
    }
}

void GameManager::SavePlayerPrefsImmediate(std::string_view saveKey, std::string data)
{
    // An older text that is still held back must not replace this one later.
    CurrentBatch().pendingSaves.erase(std::string(saveKey));
    Engine::Get().store().SetString(saveKey, std::move(data));
}

void GameManager::ForceSavePlayerPrefs(std::string_view saveKey, std::string data)
{
    SavePlayerPrefs(saveKey, std::move(data));
    ForceSave();
}

void GameManager::ForceSave()
{
    Engine::Get().store().Flush();
}

void GameManager::StartBatchSave()
{
    CurrentBatch().isOn = true;
}

void GameManager::FlushBatchSave()
{
    // The exchange turns the batch off before the first write; batches do not nest, so an inner
    // scope's end also ends the outer one's.
    for (auto& [key, text] : std::exchange(CurrentBatch(), {}).pendingSaves) {
        Engine::Get().store().SetString(key, std::move(text));
    }
}

Routine GameManager::DebouncedBatchSave()
{
    co_await WaitSeconds(BatchFallbackSeconds);
    FlushBatchSave();
}

} // namespace fizz
