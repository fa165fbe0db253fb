/*
 * Runs the guard's two cycles: an offer that comes and goes, and a duty that an advertisement
 * starts. SetGuardADEnable and GuardADProcess call each other in turn, the one setting
 * _guardADEnable, the other timing how long it holds. HireStep, or the button of guardADMain,
 * leads through GuardTryAD to RunGuardWorkProcess, which sends the guard to the issues.
 * _remainDuration links the two cycles: Update runs it down, the work ends with it, and the next
 * offer waits for that.
 */
#include "Game/Character/Staff_Guard.h"

#include "Game/Character/BirdBody.h"
#include "Game/Character/BirdBodyManager.h"
#include "Game/Core/EffectManager.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/SoundManager.h"
#include "Game/InGame/Bubbles/ADBubble.h"
#include "Game/InGame/ColliderTrigger.h"
#include "Game/InGame/StageObject.h"
#include "Game/Shop/TEMP_AD.h"
#include "Game/Table/CharacterTables.h"
#include "Game/UI/Buttons/ADMain.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Tutorial/TutorialManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

constexpr float Tick = 0.1f;
constexpr Vec2 OverCap{0, 0.5f};

// After an advertisement that failed, the player must stand there this much longer.
constexpr float FailureSeconds = 2;

} // namespace

const ADTableData& Staff_Guard::ADData()
{
    return GetTable<ADTable>().GetData(ADIndex);
}

float Staff_Guard::BuffedDuration()
{
    // Multiplying first keeps the percentage in whole numbers, and the fraction is dropped at the
    // end: 90 seconds with a buff of 25 make 11250 / 100, so 112.
    const int seconds = ADData().RewardValue2 * (100 + UserData::Instance().GetBuff(BuffType::GuardDuration)) / 100;
    return float(seconds);
}

void Staff_Guard::Awake()
{
    Chaser::Awake();
    hireTrigger->onPlayerUpdate.Connect(this, &Staff_Guard::HireStep);
    hireTrigger->onPlayerExit.Connect(this, [this] { SetGauge(0); });
}

Staff_Guard& Staff_Guard::Place(const NPCTableData& npc, Node& waitPoint)
{
    auto& guard =
        *PrefabManager::Instance()->GetPrefab<Staff_Guard>(KEY_Staff_Guard, *GameScene::Instance()->staffParent);
    guard.node().name = fmt::format("Staff_Guard_{}", npc.Index);
    guard._staffWaitPoint = waitPoint;
    // InitGuard shows its effect at the node's position, so the guard must stand at its post by
    // then.
    guard.StandAt(waitPoint.Position());
    guard.InitGuard();

    // The body stays hidden until SetGuardData dresses it. The callback holds its own copy of npc,
    // so it does not depend on the caller's reference.
    guard.bodyTransform->SetActive(false);
    guard.birdBodyManager->SetBirdColor(npc.Prefab, {guard, [&guard, npc] { guard.SetGuardData(npc); }});
    return guard;
}

void Staff_Guard::InitGuard()
{
    node().SetActive(true);
    Chaser::Init(nullptr);
    Face(true);
    GameScene::Instance()->currentStaffGuard = this;
    // Kill leaves this value standing, so a guard from the pool could otherwise begin on duty.
    _remainDuration = 0;
    _guardADEnable = false;

    UserData& user = UserData::Instance();
    // UpdateSpeed reads both speed buffs, so it listens to each. A callback added here needs its
    // removal in Kill.
    user.AddBuffChangeCallback(BuffType::GuardSpeed, this, &Staff_Guard::UpdateSpeed, true);
    user.AddBuffChangeCallback(BuffType::StaffSpeed, this, &Staff_Guard::UpdateSpeed);
    user.AddBuffChangeCallback(BuffType::GuardDuration, this, &Staff_Guard::ShowDuration, true);
    UIManager::Instance()->guardADMain->SetData(ADData(), Callback<>{this, &Staff_Guard::GuardTryAD});

    _adBubble = WorldBubble::Take<ADBubble>(KEY_ADBubble);
    _adBubble->Init(GameConfig::Time_Guard_Pretime());
    _adBubble->SetRewardIcon(GoodsType::None);
    _adBubble->SetRewardText(0);
    SetGauge(0);
    effectStarUp->SetActive(false);
    _moveCB = {this, &Staff_Guard::SetBubblePosition};
    StartRoutine(SetGuardEnable());

    EffectManager::Instance()->ShowVFX(VFX_Type::VFX_Spawn_NPC, node().Position());
    TutorialManager::Get().ShowTutorial_UI(TutorialStep::Guard, {}, true);
}

void Staff_Guard::SetGuardData(const NPCTableData& npc)
{
    bodyTransform->SetActive(true);
    BirdBody& body = *birdBodyManager->currentBirdBody;
    body.InitBirdBody(false);
    body.SetHeadCostume(npc.HeadCostume);
    body.SetBodyCostume(npc.BodyCostume);
}

void Staff_Guard::Kill(bool killByScene)
{
    if (!killByScene) {
        GameScene::Instance()->currentStaffGuard = nullptr;
    }
    UserData& user = UserData::Instance();
    user.RemoveBuffChangeCallback(BuffType::GuardSpeed, this, &Staff_Guard::UpdateSpeed);
    user.RemoveBuffChangeCallback(BuffType::StaffSpeed, this, &Staff_Guard::UpdateSpeed);
    user.RemoveBuffChangeCallback(BuffType::GuardDuration, this, &Staff_Guard::ShowDuration);
    _guardADEnable = false;
    UIManager::Instance()->guardADMain->Clear();
    WorldBubble::Release(_adBubble, KEY_ADBubble);
    _guardWorkProcess.Stop();
    _guardADProcess.Stop();
    Chaser::Kill(false);
    PrefabManager::Instance()->KillPrefab(KEY_Staff_Guard, node());
}

void Staff_Guard::UpdateSpeed()
{
    UserData& user = UserData::Instance();
    // The two buffs add up instead of compounding: 20 and 30 give 150 percent, not 156.
    const int percent = 100 + user.GetBuff(BuffType::GuardSpeed) + user.GetBuff(BuffType::StaffSpeed);
    currentMoveSpeed = GameConfig::Const_Guard_Speed() * float(percent) / 100;
}

void Staff_Guard::ShowDuration()
{
    ADMain& offer = *UIManager::Instance()->guardADMain;
    if (UserData::Instance().userShopData.IsPurchased(GameConfig::CEOHangOutPackageIndex)) {
        offer.SetText("∞");
    } else {
        offer.SetTime(int(BuffedDuration()));
    }
}

Routine Staff_Guard::SetGuardEnable()
{
    co_await WaitSeconds(float(ADData().FirstAppearTime));
    // A duty that began during the wait has already started the cycle of offers, through
    // RunGuardWorkProcess.
    if (!IsOnDuty()) {
        SetGuardADEnable(true);
    }
}

void Staff_Guard::SetGuardADEnable(bool isEnable)
{
    _guardADEnable = isEnable;
    _adBubble->node().SetActive(isEnable);
    SetBubblePosition();
    effectStarUp->SetActive(isEnable);
    UIManager::Instance()->guardADMain->SetEnable(isEnable);
    UIManager::Instance()->buffAdObject->SetActive(true);

    // The flag must be set by now, as the new GuardADProcess reads it to choose its wait. Stopping
    // the old one keeps a single timer running.
    _guardADProcess.Stop();
    _guardADProcess = StartRoutine(GuardADProcess());
}

// The pause between two offers runs during a duty too.
Routine Staff_Guard::GuardADProcess()
{
    co_await WaitSeconds(float(_guardADEnable ? ADData().KeepTime : ADData().AppearTime));
    // With an AppearTime of 60 and a duty of 90 seconds begun together, the offer returns at about
    // 90, not 150.
    co_await WaitWhile([this] { return IsOnDuty(); });
    co_await UntilStopped();
    // Stops the handle of the very routine that calls it and starts the successor, so it has to be
    // the last step.
    SetGuardADEnable(!_guardADEnable);
}

void Staff_Guard::SetBubblePosition()
{
    _adBubble->node().SetPosition(node().Position() + OverCap);
}

void Staff_Guard::HireStep()
{
    if (!_guardADEnable) {
        return;
    }
    const bool isDue = hireTrigger->Dwell(GameConfig::Time_Guard_Pretime());
    SetGauge(hireTrigger->timer);
    if (isDue) {
        GuardTryAD();
    }
}

void Staff_Guard::SetGauge(float seconds)
{
    hireTrigger->timer = seconds;
    if (_adBubble) {
        // The timer may go below zero, but the bubble is clamped. After a failure the timer starts
        // at -2, the bubble stays empty for 2 seconds, and a pretime of 3 takes 5 in all.
        _adBubble->SetGuage(std::clamp(seconds, 0.f, GameConfig::Time_Guard_Pretime()));
    }
}

void Staff_Guard::GuardTryAD()
{
    // The answer is for this post: it ends with the stage.
    const Ref<const Object> post = _staffWaitPoint.Get();
    TEMP_AD::ShowRewardAD(ADIndex, ADIndex, {post, [this] { RunGuardWorkProcess(); }},
                          {post, [this] { SetGauge(-FailureSeconds); }}, true);
}

void Staff_Guard::RunGuardWorkProcess()
{
    if (!IsRunning()) {
        return;
    }
    SetGauge(0);
    PlaySound(SFXType::SFX_Guard_Hire);
    EffectManager::Instance()->ShowVFX(VFX_Type::VFX_Spawn_NPC, node().Position());
    _guardWorkProcess.Stop();
    // A new duty sets the time and does not add to it: 40 seconds left and a duration of 90 make
    // 90.
    _guardWorkProcess = StartRoutine(GuardWorkProcess());
    SetGuardADEnable(false);
    UIManager::Instance()->RefreshReddot(ReddotType::Employment);
}

Routine Staff_Guard::GuardWorkProcess()
{
    _remainDuration = BuffedDuration();
    const Ref<StageObject> stage = StageObject::Current();
    while (IsOnDuty()) {
        const std::optional<int> issue = GetNearestIssue();
        co_await WalkTo(issue ? stage->IssueList().at(*issue).place : _staffWaitPoint);
        // The issue may have gone during the walk, so it is looked up again. If the duty runs out
        // on the way, the issue is still fixed, since only the head of the loop checks the time.
        if (issue && stage->IssueList().contains(*issue)) {
            stage->IssueList().at(*issue).fix();
            stage->RemoveIssue(*issue);
        }
        // Keeps a pause in the loop even if the walk ends at once.
        co_await WaitSeconds(Tick);
    }
    co_await WalkTo(_staffWaitPoint);
}

std::optional<int> Staff_Guard::GetNearestIssue() const
{
    const auto& issues = StageObject::Current()->IssueList();
    const auto distance = [this](const auto& issue) {
        return glm::distance(issue.second.place->Position(), node().Position());
    };
    // On an empty list this is the end iterator, and the test below returns before it is read. The
    // key is handed back, not a reference, because the list can change during the walk.
    const auto nearest = std::ranges::min_element(issues.values_container(), {}, distance);
    return issues.empty() ? std::nullopt : std::optional(nearest->first);
}

void Staff_Guard::Update()
{
    if (IsOnDuty() && UserData::Instance().GetItem(GameConfig::RemoveRewardADIndex) <= 0) {
        _remainDuration -= DeltaTime();
    }
}

} // namespace fizz
