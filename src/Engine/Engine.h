#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Random.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

namespace fizz {

struct AnimationRunner;
class Assets;
class Audio;
class Jobs;
class Physics;
class RoutineRunner;
class Scene;
class TweenRunner;
class Store;

struct EngineOptions {
    uint64_t seed = 0;

    // A driven run: every step first waits for the work that the last one sent elsewhere.
    bool isLockstep = true;

    // The compiled content; by default the folder that was built or installed with the program.
    std::filesystem::path contentFolder;

    // Where the save is kept. An engine without one has no store; one that cannot use it throws StoreError.
    std::filesystem::path dataFolder;
    // The store only reads the save there, which another game may be using (Store::ReadingOnly).
    bool isSaveOnlyRead = false;
    // What the run writes beside the save as it starts, the size of each file, which the store's check of room counts
    // as well.
    std::vector<uintmax_t> filesBesideSave;
};

// One run of the game: owns the clocks, the scene and every system, and steps them in order. There is one at a time.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get() { return *_current; }
    static bool Exists() { return _current != nullptr; }

    // Moves everything on by StepSeconds.
    void Step();

    // The life cycle. Minimising is Pause and restoring is Resume; every way out ends in Quit, which delivers focus
    // lost, pause and quit. The game asks to leave with RequestQuit, and whoever runs the loop then calls Quit.
    // The store is flushed after the last handler of each of the three. Focus lost and pause do not wait for the
    // write; Quit waits until all of it is written, or until the store gives up on a file that another program holds,
    // which is a few seconds after the first of the focus lost, pause and quit that led to it. Quit says whether
    // everything was saved: what its flush cannot write is lost, and the program should end in failure.
    void SetFocus(bool hasFocus);
    void Pause();
    void Resume();
    bool Quit();
    void RequestQuit() { _isQuitRequested = true; }
    bool IsQuitRequested() const { return _isQuitRequested; }
    bool IsPaused() const { return _isPaused; }

    // Every five minutes of play the good copy is due to be renewed, and the engine renews it at once; a game that
    // must hold that write for a while takes it over here, and renews the copy itself (Store::RenewGoodCopy).
    Callback<> onGoodCopyDue;

    const EngineOptions& options() const { return _options; }
    Clock& clock() { return _clock; }
    Random& random() { return _random; }
    Random& cosmeticRandom() { return _cosmeticRandom; } // For looks alone, so that they never change a run.
    Random& idRandom() { return _idRandom; }             // For account ids and GUIDs.
    Assets& assets() { return *_assets; }
    Jobs& jobs() { return *_jobs; }
    RoutineRunner& routines() { return *_routines; }
    TweenRunner& tweens() { return *_tweens; }
    AnimationRunner& animation() { return *_animation; }
    Physics& physics() { return *_physics; }
    Audio& audio() { return *_audio; }
    Scene& scene() { return *_scene; }
    Store& store();

    // The run's one T, made on first use. These outlive the scene, and go in the reverse of the order they came in.
    template <class T>
    T& Shared()
    {
        static const size_t slot = NewSharedSlot();
        if (slot >= _sharedSlots.size() || !_sharedSlots[slot]) {
            AddShared(slot, std::make_shared<T>());
        }
        return *static_cast<T*>(_sharedSlots[slot]);
    }

private:
    static size_t NewSharedSlot();
    void AddShared(size_t slot, std::shared_ptr<void> object);
    void ReleaseShared();
    void FlushStore();

    static inline Engine* _current = nullptr;

    EngineOptions _options;
    Clock _clock;
    Random _random;
    Random _cosmeticRandom;
    Random _idRandom;

    std::unique_ptr<Store> _store;
    std::unique_ptr<Assets> _assets;
    std::unique_ptr<Jobs> _jobs;
    std::unique_ptr<RoutineRunner> _routines;
    std::unique_ptr<TweenRunner> _tweens;
    std::unique_ptr<AnimationRunner> _animation;
    std::unique_ptr<Physics> _physics;
    std::unique_ptr<Audio> _audio;
    std::unique_ptr<Scene> _scene;

    std::vector<void*> _sharedSlots;
    std::vector<std::shared_ptr<void>> _shared;

    bool _hasFocus = true;
    std::optional<std::chrono::steady_clock::time_point> _leftAt; // When the focus was lost, until it comes back.
    bool _isPaused = false;
    bool _isQuitRequested = false;
    bool _hasQuit = false;
    bool _isSavedAtQuit = true;
};

// The game seconds that the running step covers.
inline float DeltaTime()
{
    return Engine::Get().clock().Delta();
}

// The random source of the game's rules.
inline Random& Rng()
{
    return Engine::Get().random();
}

} // namespace fizz
