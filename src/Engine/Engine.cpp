/*
 * Builds the systems of one run, steps them in a fixed order and carries focus, pause and quit to
 * the scene and then to the store. The life cycle nests: Quit goes through Pause, and Pause
 * through SetFocus, and each acts only when its own flag changes, so overlapping window events are
 * not reported twice. Objects shared by type sit in numbered slots and are let go after the scene.
 */
#include "Engine/Engine.h"

#include "Engine/Animation/AnimationRunner.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Base/Jobs.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Routine/RoutineRunner.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Storage/Store.h"
#include "Engine/Tween/TweenRunner.h"
#include "Engine/Widgets/Canvas.h"
#include "Engine/Widgets/Rect.h"

#include <utility>

namespace fizz {
namespace {

// Five minutes.
constexpr int64_t StepsBetweenGoodCopies = 5 * 60 * 60;

} // namespace

Engine::Engine(EngineOptions options) : _options(std::move(options))
{
    if (_current) {
        throw std::logic_error("An engine is already running");
    }
    if (!_options.dataFolder.empty()) {
        _store = _options.isSaveOnlyRead ? std::make_unique<Store>(_options.dataFolder, Store::ReadingOnly())
                                         : std::make_unique<Store>(_options.dataFolder, _options.filesBesideSave);
    }
    // Set only once the store has opened: a StoreError from above leaves no engine registered, and
    // another can still be made.
    _current = this;

    // One seed gives all three streams, drawn in this order. Draws from one do not shift another,
    // but swapping these lines would change what a given seed plays.
    Random seeds(_options.seed);
    _random = Random(seeds.Next());
    _cosmeticRandom = Random(seeds.Next());
    _idRandom = Random(seeds.Next());

    _assets = std::make_unique<Assets>(_options.contentFolder);
    _jobs = std::make_unique<Jobs>(_options.isLockstep);
    if (_store) {
        _store->ReportThrough(*_jobs);
    }
    _routines = std::make_unique<RoutineRunner>();
    _tweens = std::make_unique<TweenRunner>();
    _animation = std::make_unique<AnimationRunner>();
    _physics = std::make_unique<Physics>();
    _audio = std::make_unique<Audio>();
    _scene = std::make_unique<Scene>();
}

Engine::~Engine()
{
    // Routines go while the scene still stands, and _current goes last, since what is destroyed
    // here may still call Engine::Get().
    _routines->Clear();
    _scene.reset();
    ReleaseShared();
    _current = nullptr;
}

void Engine::Step()
{
    // Drawing lays out what has changed since the last step's layout. A run that is not drawn must see the same.
    Rect::RefreshChanged();
    _clock.Advance();
    _jobs->Deliver();
    Input::Get().Deliver();
    _scene->RunStarts();
    _physics->Step();
    _scene->RunUpdates();
    _routines->Run(WaitPhase::Step);
    _tweens->Step(_clock);
    _animation->Step(_clock);
    _scene->RunLateUpdates();
    // Layout follows the last updates of the step, so routines that wait for the end of the frame
    // run against the new layout.
    Canvas::LayOutAll();
    _routines->Run(WaitPhase::EndOfFrame);
    _scene->RunDestruction();
    if (_store && _clock.Step() % StepsBetweenGoodCopies == 0) {
        if (onGoodCopyDue) {
            onGoodCopyDue();
        } else {
            _store->RenewGoodCopy();
        }
    }
}

void Engine::SetFocus(bool hasFocus)
{
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) {
        if (hasFocus) {
            _leftAt.reset();
        } else {
            _leftAt = std::chrono::steady_clock::now();
            Input::Get().CancelTouches();
        }
        _scene->NotifyFocus(hasFocus);
        if (!hasFocus) {
            FlushStore();
        }
    }
}

void Engine::Pause()
{
    SetFocus(false);
    if (!std::exchange(_isPaused, true)) {
        _scene->NotifyPause(true);
        FlushStore();
    }
}

void Engine::Resume()
{
    if (std::exchange(_isPaused, false)) {
        _scene->NotifyPause(false);
    }
    SetFocus(true);
}

bool Engine::Quit()
{
    if (std::exchange(_hasQuit, true)) {
        return _isSavedAtQuit;
    }
    if (_store) {
        // Focus lost two seconds ago and not regained makes the store count from then; otherwise
        // it counts from now, before any handler of this quit has run.
        _store->BeginQuit(_leftAt.value_or(std::chrono::steady_clock::now()));
    }
    Pause();
    _scene->NotifyQuit();
    _isSavedAtQuit = !_store || _store->FlushLast();
    return _isSavedAtQuit;
}

Store& Engine::store()
{
    if (!_store) {
        throw std::logic_error("This engine was made without a data folder");
    }
    return *_store;
}

// Focus lost and pause hand the flush to the writer and go on: the window keeps drawing while another program holds
// the save. Within a quit the store leaves their changes to the quit's own flush, which waits for the writer and says
// once what became of them all.
void Engine::FlushStore()
{
    if (_store && !_hasQuit) {
        _store->Flush();
    }
}

size_t Engine::NewSharedSlot()
{
    static size_t count = 0;
    return count++;
}

void Engine::AddShared(size_t slot, std::shared_ptr<void> object)
{
    // Slot numbers outlive an engine, so a new engine's table may be short: slot 4 in an empty one
    // grows it to 5 and leaves 0 to 3 null.
    _sharedSlots.resize(std::max(_sharedSlots.size(), slot + 1));
    _sharedSlots[slot] = object.get();
    _shared.push_back(std::move(object));
}

void Engine::ReleaseShared()
{
    while (!_shared.empty()) {
        // Holds the object until the end of the pass, so its slot is null before its destructor
        // runs. If that destructor asks for a shared object that has gone, a new one is made and
        // this loop takes it too.
        const std::shared_ptr<void> last = std::move(_shared.back());
        _shared.pop_back();
        std::ranges::replace(_sharedSlots, last.get(), nullptr);
    }
}

} // namespace fizz
