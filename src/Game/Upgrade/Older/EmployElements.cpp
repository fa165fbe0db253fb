/*
 * Runs the hire buttons of the staff rows, both for timed hires paid by an advertisement and for
 * lasting ones. Timed rows share the countdown of TimedHireElement: a subclass fills
 * _currentRemainHireTime and calls its SetButtonRemainTime, which picks what the button shows, and
 * the countdown routine calls that again when the time is over. Lasting staff hires go through
 * HireForGood instead, and LastingHires tells whether a place is already filled. A row must stop
 * its old countdown before it is drawn for someone else, since the routine writes to the same
 * button.
 */
#include "Game/Upgrade/Older/EmployElements.h"

#include "Game/Character/Staff_Guard.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameScene.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Core/TimeHelper.h"
#include "Game/InGame/StageObject.h"
#include "Game/Shop/TEMP_AD.h"
#include "Game/Table/CharacterTables.h"
#include "Game/Table/ShopTables.h"
#include "Game/Text/OlderUpgrades.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UI/Common/ShowEach.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

void RefreshEmploymentReddot()
{
    UIManager::Instance()->RefreshReddot(ReddotType::Employment);
}

Ref<Staff_Guard> Guard()
{
    return GameScene::Instance()->currentStaffGuard;
}

// The last offer that hires this staff member, or `adIndex` when none does.
int FindHireOffer(int npcIndex, int adIndex)
{
    for (const ADTableData& offer : GetTable<ADTable>().DataList()) {
        if (offer.RewardType == ADTableData::NPCReward && offer.RewardId == npcIndex) {
            adIndex = offer.Index;
        }
    }
    return adIndex;
}

// The percentage by which the hires of just this kind of staff are longer.
int ExtraHireTime(const NPCTableData& npc)
{
    // Stockers, farmers and the other makers each have a buff of their own; a maker without a
    // subtype, like the remaining kinds of staff, gets 0.
    UserData& user = UserData::Instance();
    if (npc.Type == StaffType::Stocker) {
        return user.GetBuff(BuffType::AddAllEmployeeTime);
    }
    if (npc.Type != StaffType::Maker || npc.SubType == MakerType::None) {
        return 0;
    }
    return user.GetBuff(npc.SubType == MakerType::Farmer ? BuffType::AddFarmEmployeeTime
                                                         : BuffType::AddChefEmployeeTime);
}

bool IsSoldInAPackage(int npcIndex)
{
    // Matches by item type as well as index, since other content of a package may carry the same
    // number.
    return std::ranges::any_of(GetTable<PackageTable>().DataList(), [&](const PackageTableData& content) {
        return content.ItemType == "Npc" && content.ItemId == npcIndex;
    });
}

} // namespace

void TimedHireElement::ShowOffer(int seconds)
{
    SetHireButton(*hireButton, hireButton->defaultColor, ResourcesLoader::LoadADIcon(),
                  GameUtil::ConvertTimeToUnit(seconds, false, 1), {this, &TimedHireElement::OnClickADHire});
}

// The previous routine is stopped before a new one starts, because two of them would both take
// seconds off the same field. When the component is not running no routine starts, and the button
// keeps its empty text.
void TimedHireElement::ShowCountdown()
{
    SetHireButton(*hireButton, CommonButtonColor::DISABLE, LoadWorkIcon(), "");
    StopCountdown();
    if (IsRunning()) {
        _currentTimeProcess = StartRoutine(ADStaffTimeProcess());
    }
}

Routine TimedHireElement::ADStaffTimeProcess()
{
    hireButton->buttonText->node().SetActive(true);
    // The time falls by one per pass and is not read from a clock. Starting from 2.5 the button
    // shows 2, 1 and 0 seconds, and the loop ends at -0.5.
    while (_currentRemainHireTime > 0) {
        hireButton->buttonText->SetText(GameUtil::ConvertTimeToUnit(int(_currentRemainHireTime), false, 2));
        _currentRemainHireTime -= 1;
        co_await WaitSeconds(1);
    }
    hireButton->buttonText->SetText("-");
    // The count can reach zero while the staff member is still on the stage. Without this wait a
    // staff row would find IsAtWork true, start the countdown again and loop; the dash stays until
    // the work is over.
    co_await WaitWhile([this] { return IsAtWork(); });
    SetButtonRemainTime();
}

void UpgradeEmployElement::SetStaffData(const StaffEntry& staff)
{
    _staff = staff;
    _adIndex = FindHireOffer(staff.npcIndex, _adIndex);
    // The super, locked and unlimited paths set no time of their own, so a reused row has to lose
    // that of its previous staff member here.
    _currentRemainHireTime = 0;
    StopCountdown();
    card.Show(staff);
    if (staff.isSuper) {
        ShowSuperElement();
    } else {
        ShowHireElement();
    }
}

void UpgradeEmployElement::ShowHireElement()
{
    // The order matters: a locked row offers nothing even to the owner of unlimited hires, and
    // that owner does not get as far as the timed offer.
    if (!_staff.isEnable) {
        return SetLockedButton(*hireButton);
    }
    if (OwnsUnlimitedHires()) {
        return ShowLastingHire();
    }
    const int64_t hiredAt = UserData::Instance().userTimeData.GetLocalADHistory(_adIndex);
    // The remaining time is rebuilt from the moment of the last advertisement. An offer of 600
    // seconds taken 200 seconds ago leaves 400, and one taken 700 seconds ago is held at 0. The
    // length is worked out with the buffs of now, so a buff gained since then lengthens a running
    // hire on this button.
    const int64_t elapsed = (TimeHelper::GetUniversalTime() - hiredAt) / TimeSpan::TicksPerSecond;
    _currentRemainHireTime = double(std::max<int64_t>(OfferSeconds() - elapsed, 0));
    SetButtonRemainTime();
}

void UpgradeEmployElement::ShowSuperElement()
{
    if (_staff.isEnable) {
        ShowLastingHire();
    } else {
        SetHireButton(*hireButton, CommonButtonColor::DISABLE, {}, GameUtil::GetDes(Text::EmployWaiting));
    }
}

void UpgradeEmployElement::ShowLastingHire()
{
    // A place that is already filled gets the work button, so the same hire is not offered twice.
    if (LastingHires::OfStage().Holds(_staff.Role(), _staff.isSuper)) {
        return SetWorkButton(*hireButton);
    }
    const auto hire = [this] {
        HireForGood(_staff.Role(), _staff.isSuper);
        RefreshEmploymentReddot();
        SetWorkButton(*hireButton);
    };
    SetLastingHireButton(*hireButton, {this, hire});
}

void UpgradeEmployElement::SetButtonRemainTime()
{
    // Staff still at work after the time has run out also takes the countdown path, which then
    // skips its loop and shows the dash.
    if (_currentRemainHireTime > 0 || IsAtWork()) {
        ShowCountdown();
    } else {
        ShowOffer(OfferSeconds());
    }
}

bool UpgradeEmployElement::IsAtWork() const
{
    return UserData::Instance().userTimeData.IsHired(_staff.npcIndex);
}

int UpgradeEmployElement::CalcBuffTime(int duration) const
{
    // The two percentages compound, each step rounding down. With 600 seconds, a general buff of
    // 20 and an extra one of 10, the result is 720 and then 792, not the 780 of a plain sum.
    const int seconds = duration + duration * UserData::Instance().GetBuff(BuffType::AddEmployeeTime) / 100;
    return seconds + seconds * ExtraHireTime(GetTable<NPCTable>().GetData(_staff.npcIndex)) / 100;
}

int UpgradeEmployElement::OfferSeconds() const
{
    return CalcBuffTime(GetTable<ADTable>().GetData(_adIndex).RewardValue2);
}

void UpgradeEmployElement::OnClickADHire()
{
    TEMP_AD::ShowRewardAD(_adIndex, _adIndex, {this, &UpgradeEmployElement::OnADWatched});
}

void UpgradeEmployElement::OnADWatched()
{
    const auto onHired = [this](float seconds) {
        // The fraction is dropped to keep the count in whole seconds, as ShowHireElement also
        // produces it.
        _currentRemainHireTime = double(int64_t(seconds));
        SetButtonRemainTime();
        RefreshEmploymentReddot();
    };
    // The time is stamped when the advertisement has been watched, and a later SetStaffData counts
    // from this stamp.
    UserData::Instance().userTimeData.SetLocalADHistory(_adIndex);
    StageObject::Current()->EmployStaff(_staff.npcIndex, false, OfferSeconds(), {this, onHired});
}

void ShowStaff(PooledList<UpgradeEmployElement>& rows, const StaffRoster& roster)
{
    const std::vector<StaffEntry> everyone = roster.Everyone();
    // Sized first, so that there is one row per roster entry and surplus rows of a longer roster
    // are not filled.
    rows.Resize(everyone.size());
    ShowEach(rows, everyone, &UpgradeEmployElement::SetStaffData);
}

void UpgradeEmployGuardElement::SetEnable()
{
    const Ref<Staff_Guard> guard = Guard();
    _isEnable = bool(guard);
    card.SetLit(_isEnable);
    for (const Ref<Image>& dim : card.productDims) {
        dim->node().SetActive(!_isEnable);
    }
    // Comes before the check for a guard, since a running countdown would write over the lock.
    StopCountdown();
    if (!guard) {
        return SetLockedButton(*hireButton);
    }
    _currentRemainHireTime = guard->RemainDuration();
    SetButtonRemainTime();
}

// For the owner of the guard's package there is neither an advertisement nor a time.
void UpgradeEmployGuardElement::SetButtonRemainTime()
{
    const bool isHired = _currentRemainHireTime > 0;
    if (!CheckCEOHangOutPackagePurchase()) {
        return isHired ? ShowCountdown() : ShowOffer(int(Staff_Guard::BuffedDuration()));
    }
    if (isHired) {
        SetWorkButton(*hireButton);
    } else {
        // The owner's press uses the same handler as the advertisement, and GuardTryAD takes it
        // from there.
        SetLastingHireButton(*hireButton, {this, &UpgradeEmployGuardElement::OnClickADHire});
    }
}

bool UpgradeEmployGuardElement::IsAtWork() const
{
    // The guard is looked up at each call, as the countdown may outlive it; with no guard the
    // answer is false and the wait ends.
    return Guard() && Guard()->IsOnDuty();
}

bool UpgradeEmployGuardElement::CheckCEOHangOutPackagePurchase()
{
    const UserData& user = UserData::Instance();
    return user.GetItem(int(StepPackageRewardType::Guard)) > 0 ||
           user.userShopData.IsPurchased(GameConfig::CEOHangOutPackageIndex);
}

void UpgradeEmployGuardElement::OnClickADHire()
{
    if (const Ref<Staff_Guard> guard = Guard()) {
        guard->GuardTryAD();
        // The full duration is set here directly, without asking the guard for its remaining time.
        _currentRemainHireTime = Staff_Guard::BuffedDuration();
        SetButtonRemainTime();
    }
}

// An ordinary staff member brings its super counterpart along, owned or not, unless a package sells that one.
void UpgradeEmployNPCCouponElement::SetStaffData(const StaffRoster& roster)
{
    _hireList.clear();
    for (const StaffEntry& staff : roster.Everyone()) {
        // Skipping an entry here also leaves out its super counterpart, which is added further
        // down.
        if (!staff.isEnable || IsSoldInAPackage(staff.npcIndex)) {
            continue;
        }
        _hireList.push_back(staff);
        const int superIndex = staff.npcIndex + SuperStaffOffset;
        if (!staff.isSuper && GetTable<NPCTable>().Contains(superIndex) && !IsSoldInAPackage(superIndex)) {
            _hireList.push_back({.npcIndex = superIndex, .isSuper = true});
        }
    }
    ShowElement();
}

void UpgradeEmployNPCCouponElement::ShowElement()
{
    // The list includes people already hired. When all of them are, the row stays visible with the
    // work button; it hides when the list is empty or the hires are not unlimited.
    node().SetActive(OwnsUnlimitedHires() && !_hireList.empty());
    if (StillToHire().empty()) {
        SetWorkButton(*hireButton);
    } else {
        SetLastingHireButton(*hireButton, {this, &UpgradeEmployNPCCouponElement::OnClickHire});
    }
}

std::vector<StaffEntry> UpgradeEmployNPCCouponElement::StillToHire() const
{
    // Filters a copy, because _hireList still decides whether the row is visible.
    std::vector<StaffEntry> open = _hireList;
    std::erase_if(open,
                  [](const StaffEntry& staff) { return LastingHires::OfStage().Holds(staff.Role(), staff.isSuper); });
    return open;
}

void UpgradeEmployNPCCouponElement::OnClickHire()
{
    for (const StaffEntry& staff : StillToHire()) {
        HireForGood(staff.Role(), staff.isSuper);
    }
    // Called after the whole loop, so the listener finds everyone hired.
    _hireAction();
    RefreshEmploymentReddot();
    SetWorkButton(*hireButton);
}

void UpgradeMartStageEmployElement::SetStaffData(const StaffEntry& staff)
{
    _staff = staff;
    card.Show(staff);
    if (!staff.isEnable) {
        return SetHireButton(*hireButton, hireButton->defaultColor, ResourcesLoader::LoadLockIcon(), "");
    }
    const int level = UserData::Instance().GetMartStageHireUpgradeLevel(staff.npcIndex);
    ShowLevel(level, level > 1);
}

void UpgradeMartStageEmployElement::OnClickHire()
{
    UserData& user = UserData::Instance();
    user.AddMartStageHireUpgradeLevel(_staff.npcIndex);
    HireForGood(_staff.npcIndex, false);
    RefreshEmploymentReddot();
    // Read again after the increase, so the button shows the level just reached.
    const int level = user.GetMartStageHireUpgradeLevel(_staff.npcIndex);
    ShowLevel(level, level >= int(GameConfig::Const_Upgrade_Staff_Count()));
}

void UpgradeMartStageEmployElement::ShowLevel(int level, bool isDone)
{
    if (isDone) {
        SetHireButton(*hireButton, hireButton->defaultColor, LoadWorkIcon(), GameUtil::GetDes(Text::EmployWorking));
    } else {
        SetHireButton(*hireButton, hireButton->defaultColor, LoadWorkIcon(), Format("+{0}", level),
                      {this, &UpgradeMartStageEmployElement::OnClickHire});
    }
}

} // namespace fizz
