#pragma once

#include "Game/Core/SceneSingleton.h"

#include <string>
#include <string_view>

namespace fizz {

// The front through which the player's records reach the key-value store. A write goes to the store's memory; it is on
// the disk after the next flush. The component in the scene only runs the fallback of a batch.
class GameManager : public SceneSingleton<GameManager> {
public:
    // Empty for a key that was never written. Writes that a batch holds back are not seen.
    static std::string LoadPlayerPrefs(std::string_view saveKey);

    static void SavePlayerPrefs(std::string_view saveKey, std::string data);
    // Goes past a batch.
    static void SavePlayerPrefsImmediate(std::string_view saveKey, std::string data);

    // These flush the store.
    static void ForceSavePlayerPrefs(std::string_view saveKey, std::string data);
    static void ForceSave();

    // A batch holds writes back and hands them to the store together, at the latest half a second after the first.
    static void StartBatchSave();
    static void FlushBatchSave();

    // A batch for the length of a scope, however that ends.
    struct [[nodiscard]] BatchScope {
        BatchScope() { StartBatchSave(); }
        ~BatchScope() { FlushBatchSave(); }
        BatchScope(const BatchScope&) = delete;
        BatchScope& operator=(const BatchScope&) = delete;
    };

private:
    static Routine DebouncedBatchSave();

    RoutineHandle _fallback;
};

} // namespace fizz
