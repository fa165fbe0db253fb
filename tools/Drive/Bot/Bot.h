#pragma once

#include "Drive/Bot/Chore.h"
#include "Engine/Base/Math.h"
#include "Engine/Base/Ref.h"

#include <functional>
#include <optional>

namespace fizz {
class Collider;
class Node;
class Player;
class PopupBase;
class StageObject;
} // namespace fizz

namespace fizz::drive {

class Driver;

// Plays the game. It reads whatever it likes, but acts only with a finger: on the joystick and on visible widgets.
//
// A chore is plain code from top to bottom: each action below steps the game until it is done, and says whether it
// worked. When the play is over they all fail at once. Whatever a chore keeps across an action, it holds by Ref.
class Bot {
public:
    explicit Bot(Driver& driver) : _driver(driver) {}

    // Plays until `isOver`, which is asked after every step. `step` takes one step in place of the driver's own.
    // Throws CommandError when the game has long stopped getting anywhere.
    void Play(std::function<bool()> isOver, std::function<void()> step = {});

    // Chores are asked only while a stage is being played.
    static bool IsStageRunning();
    static StageObject& stage();
    static Player& player();
    static Vec2 Position();

    // The seconds that it has played.
    double Time() const;

    // A chore calls this after every purchase, upgrade and claim.
    void NoteProgress() { _lastProgress = Time(); }

    // Waiting, with the finger as it is.
    void Wait(double seconds);
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    // On the floor: Bot.Floor.cpp. These also end, and fail, when a popup opens or the stage goes. A walk ends
    // standing.
    bool WalkTo(Vec2 place, const std::function<bool()>& isThere);
    bool WalkInto(Ref<Collider> zone);
    bool StandUntil(const std::function<bool()>& condition, double seconds);

    // On the screen: Bot.Screen.cpp. A tap waits a moment for its widget, and scrolls to one that lies in a list. By
    // name it is the visible widget whose path ends so.
    bool Tap(Ref<Node> widget);
    bool Tap(std::string_view name);

    // The topmost popup, if there is one, or if it is a T.
    static PopupBase* TopPopup();
    template <class T>
    static T* TopPopup()
    {
        return dynamic_cast<T*>(TopPopup());
    }

    // Taps a button and waits for its popup to have sprung in. The bot closes whatever a chore leaves open.
    template <class T>
    Ref<T> OpenPopup(const auto& button)
    {
        const auto isOpen = [] { return TopPopup<T>() && !TopPopup<T>()->IsAnim(); };
        return Tap(button) && WaitUntil(isOpen, PopupSeconds) ? TopPopup<T>() : nullptr;
    }
    bool CloseTopPopup();

private:
    static constexpr double PopupSeconds = 2;

    void DoNextChore();
    std::string DescribeWait() const;
    void Step();
    void WatchStage();

    bool IsFloorFree(const Ref<StageObject>& stage) const;
    void Steer(Vec2 direction);
    void LiftFinger();

    void TapAt(Vec2 point);
    void ScrollTowards(Node& widget);

    Driver& _driver;
    Chores _chores = Chores::All();
    std::function<bool()> _isOver;
    std::function<void()> _step;
    bool _hasEnded = false;

    std::optional<Vec2> _stickCentre; // While the finger is on the joystick.

    int64_t _steps = 0;
    double _lastProgress = 0;
    std::string_view _lastChore = "nothing";

    int _stageIndex = 0;
    double _stageStart = 0;
    bool _isStageCleared = false;
};

} // namespace fizz::drive
