/*
 * Gives a staff bird its hire terms, counts a timed hire down, sees the bird off, and handles its
 * sleep. A hire ends in two steps: endHireTimeCallback when the time is up or the bird is fired,
 * and hireEndCallback once it has walked back, just before Kill. A running round ends itself; this
 * code starts the departure only for a bird that has no round or is asleep. SetHired has to follow
 * Appear, which clears the terms.
 */
#include "Game/Character/Staff.h"

#include "Engine/Animation/Animator.h"
#include "Game/Character/BirdAnimation.h"
#include "Game/Core/EffectManager.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Core/SoundManager.h"
#include "Game/InGame/ProductStacker.h"
#include "Game/InGame/StageObject.h"
#include "Game/UserData/UserData.h"

// The hire, and rest.
namespace fizz {
namespace {

// These keep a hire's issue apart from that of the same NPC's own bird.
constexpr int SuperIndexOffset = 10;
constexpr int HireIndexOffset = 20;

constexpr float WakeSeconds = 0.5f;

} // namespace

void Staff::PlaceHire(int npcIndex, Node& waitPoint, HireTerms terms)
{
    if (terms.isSuper) {
        Appear(npcIndex, waitPoint.Position(), "(Super)", BirtColorType::Bird_Base_1_Red);
    } else {
        Appear(npcIndex, waitPoint.Position(), "(AD)", std::nullopt);
        UserData::Instance().userTimeData.HireStaff(npcIndex);
        // The caller's callback is copied into the capture before it is overwritten, and runs
        // after the hire's record has ended.
        terms.hireEndCallback = [npcIndex, then = terms.hireEndCallback] {
            UserData::Instance().userTimeData.EndHire(npcIndex);
            then();
        };
    }
    SetHired(std::move(terms));
    SetStageData(waitPoint);
}

void Staff::SetHired(HireTerms terms)
{
    _terms = std::move(terms);
    // For index 3 the issue key is 13 for a super hire and 23 for another one.
    _inGameIndex = StaffIndex() + (_terms.isSuper ? SuperIndexOffset : HireIndexOffset);
    // Needed again, since the new terms decide whether stamina is doubled.
    ApplyBuffs();

    _currentTimeProcess.Stop();
    _isHired = !_terms.isSuper && _terms.duration != HireTerms::ForGood;
    _remainHireTime = _isHired ? float(_terms.duration) : 0;
    if (_isHired) {
        _terms.durationCB(_remainHireTime);
        _currentTimeProcess = StartRoutine(HireTimeProcess());
    }
}

void Staff::SetInfiHire()
{
    _isHired = false;
    _remainHireTime = 0;
}

void Staff::FireStaff()
{
    if (_isKill) {
        return Kill(false); // It has not appeared yet.
    }
    // The state that a timed hire reaches when its countdown runs out.
    _isHired = true;
    _remainHireTime = 0;
    // Emptied before the call, so the countdown cannot report the same end again.
    std::exchange(_terms.endHireTimeCallback, nullptr)();
    if (!_currentStaffProcess.IsRunning()) {
        _currentStaffProcess = StartRoutine(HireEndProcess());
    }
}

// A bird that is awake leaves by itself, after its round.
Routine Staff::HireTimeProcess()
{
    while (_remainHireTime > 0) {
        co_await WaitSeconds(Tick);
        _remainHireTime -= Tick;
    }
    std::exchange(_terms.endHireTimeCallback, nullptr)();
    if (_isSleep) {
        Wake();
        if (IsHireOver() && _currentStaffProcess.IsRunning()) {
            _currentStaffProcess.Stop();
            _currentStaffProcess = StartRoutine(HireEndProcess());
        }
    }
}

Routine Staff::HireEndProcess()
{
    // A cashier fired on its way to the counter would otherwise man it on reaching the wait point.
    _destinationReachedEvent = nullptr;
    // There is none until the stage data has been set up.
    if (_staffWaitPoint) {
        co_await WalkTo(_staffWaitPoint);
    }
    _terms.hireEndCallback();
    Kill(false);
}

Routine Staff::SleepProcess()
{
    _currentStamina = 0;
    co_await (productStacker->CurrentProductCount() > 0 ? TrashProcess() : WalkTo(_staffWaitPoint));

    _isSleep = true;
    bodyAnimator->SetTrigger(bird::Trigger::Sleep);
    const Sprite icon = ResourcesLoader::LoadAtlasSprite(ResourcesLoader::Atlas_UI_Icon,
                                                         _npcData.NoticeIcon + (_terms.isSuper ? "_Super" : ""));
    StageObject::Current()->AddIssue(_inGameIndex, node(), icon, {this, &Staff::Wake});
    // Wake only refills the stamina; this loop notices it up to one Tick later.
    while (_currentStamina <= 0) {
        co_await WaitSeconds(Tick);
    }

    _isSleep = false;
    bodyAnimator->SetTrigger(bird::Trigger::Wake);
    PlaySound(SFXType::SFX_Wakeup_Bird, bodyTransform);
    EffectManager::Instance()->ShowVFX(VFX_Type::VFX_Clock, (clockPoint ? *clockPoint : node()).Position());
    co_await WaitSeconds(WakeSeconds);
}

void Staff::Wake()
{
    StageObject::Current()->RemoveIssue(_inGameIndex);
    _currentStamina = _maxStamina;
    PlaySound(SFXType::SFX_Clock_Alarm, bodyTransform);
}

void Staff::WakeIfAsleep()
{
    // Between Wake and the end of the sleep loop _isSleep is still set; the stamina test keeps the
    // alarm from sounding again.
    if (_isSleep && _currentStamina <= 0) {
        Wake();
    }
}

} // namespace fizz
