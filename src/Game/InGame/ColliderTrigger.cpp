/*
 * Boils the zone's body events down to one flag for the player. Enter and exit are raised only
 * when that flag flips, and the update signal in each step while it is set.
 */
#include "Game/InGame/ColliderTrigger.h"

#include "Engine/Engine.h"
#include "Engine/Scene/Node.h"
#include "Game/Character/Player.h"

namespace fizz {

void ColliderTrigger::Awake()
{
    Zone::Awake();
    // A body's feet are at its node, where its shadow lies.
    const auto standsIn = [this](Body& body) {
        if (body.tag == Player::Tag) {
            SetHasPlayer(!isByFeet || Contains(body.node().Position()));
        }
    };
    onEnter.Connect(this, standsIn);
    // With isByFeet the feet can cross the edge while the body goes on touching, so staying has to
    // be tested again too.
    onStay.Connect(this, standsIn);
    onExit.Connect(this, [this](Body& body) { SetHasPlayer(_hasPlayer && body.tag != Player::Tag); });
}

void ColliderTrigger::Update()
{
    if (_hasPlayer) {
        onPlayerUpdate();
    }
}

bool ColliderTrigger::Dwell(float seconds)
{
    timer += Engine::Get().clock().Delta();
    return timer >= seconds;
}

void ColliderTrigger::SetHasPlayer(bool hasPlayer)
{
    if (std::exchange(_hasPlayer, hasPlayer) == hasPlayer) {
        return;
    }
    // Cleared before the signal, so listeners to either one find a timer of 0.
    timer = 0;
    (hasPlayer ? onPlayerEnter : onPlayerExit)();
}

} // namespace fizz
