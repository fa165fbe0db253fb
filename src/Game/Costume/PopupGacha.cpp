/*
 * Opens a costume box: draws the costumes, stores them and reveals them one by one before a
 * summary. ShowPopup draws, stores, counts and asks for a save before the animation starts, so the
 * reveal only shows what has already been added, and skipping it changes nothing but the view.
 * GachaProcess walks through _results and ends in ShowResults, which the skip button reaches
 * directly. The repeat button checks the box, pays and calls ShowPopup again.
 */
#include "Game/Costume/PopupGacha.h"

#include "Engine/Base/Log.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Core/SoundManager.h"
#include "Game/Costume/PopupGachaSelect.h"
#include "Game/Costume/Wardrobe.h"
#include "Game/Mission/MissionManager.h"
#include "Game/Service/LogManager.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"
#include "Game/UserData/UserDataManager.h"

namespace fizz {
namespace {

constexpr int EpicGachaIndex = 5004;

// A reward or a coupon can name any number of pulls.
constexpr int MaxPulls = 1000;

// Ten pulls of the rare box start with one from the epic box.
int BoxOfPull(int gachaIndex, int gachaCount, int pull)
{
    // The count must be exactly 10: pull 0 then comes from the epic box and pulls 1 to 9 from the
    // rare one, while 9 or 11 pulls all stay with the rare box.
    const bool isSpecial = pull == 0 && gachaCount == 10 && gachaIndex == GameConfig::RareGachaIndex;
    return isSpecial ? EpicGachaIndex : gachaIndex;
}

// A box that cannot give gives nothing.
std::vector<int> Draw(int gachaIndex, int gachaCount)
{
    std::vector<int> drawn;
    // A count of 1200 is cut to 1000, and one of 0 or less draws nothing.
    for (int pull = 0; pull < std::min(gachaCount, MaxPulls); ++pull) {
        const int costume = GetTable<GachaRatioTable>().RunCostumeGacha(BoxOfPull(gachaIndex, gachaCount, pull));
        // A pull that yields no costume is left out, so the result can be shorter than the count,
        // or even empty.
        if (GetTable<CostumeTable>().IsCostume(costume)) {
            drawn.push_back(costume);
        }
    }
    return drawn;
}

// No pull stays in its place, so the special one is never the last to be shown.
void Shuffle(std::vector<int>& costumes)
{
    for (int i = 0; i < int(costumes.size()); ++i) {
        std::swap(costumes[size_t(i)], costumes[size_t(Rng().Range(0, i))]);
    }
}

// Enough pulls of the rare box bring a timed offer, once.
void OfferFollowUp()
{
    UserData& user = UserData::Instance();
    for (const auto& timing : GetTable<GroupTimingTable>().GetGroupTimingData(GroupTimingConditionType::RareGacha)) {
        // With a ConValue of 30, the offer is not yet due at 29 pulls and is due from 30 on.
        const bool isDue = !user.userShopData.IsDisposableTimingGroup(timing.Group) &&
                           user.GetUserInteractionCount(GameConfig::RareGachaIndex) >= timing.ConValue;
        // The group is marked as used only when RunGroupTiming returns true. An offer that did not
        // start is tried again the next time the popup closes after a rare box.
        if (isDue && user.userShopData.RunGroupTiming(timing, true)) {
            user.userShopData.AddDisposableTimingGroup(timing.Group);
        }
    }
}

} // namespace

// Only the first pull can come from another box than the rest, so the first two pulls stand for them all.
bool CanDraw(int gachaIndex, int gachaCount)
{
    // Ten pulls of the rare box check the epic box and then the rare one, and a single pull checks
    // just its own. A count of 0 or less checks nothing and passes.
    for (int pull = 0; pull < std::min(gachaCount, 2); ++pull) {
        const int box = BoxOfPull(gachaIndex, gachaCount, pull);
        if (!GetTable<GachaRatioTable>().CanGive(box)) {
            log::Error("The draw box {} has no costume to give", box);
            return false;
        }
    }
    return true;
}

void PopupGacha::InitializePopup()
{
    PopupBase::InitializePopup();
    endButton->AddListener(this, &PopupGacha::OnClickClose);
    skipButton->AddListener(this, &PopupGacha::OnClickSkip);
}

void PopupGacha::ShowPopup(int gachaIndex, int gachaCount, GoodsType goodsType, bool isAD, int ticketsPerDraw)
{
    ShowPopup();
    MissionManager::CountMission(MissionCategoryType::GACHA_TRY, 0, gachaCount);
    _gachaIndex = gachaIndex;
    _ticketsPerDraw = ticketsPerDraw;
    ShowBox();

    UserData& user = UserData::Instance();
    _results = Draw(gachaIndex, gachaCount);
    // Logged before the shuffle, so it names the first costume drawn. An empty draw has no front
    // to read.
    if (isAD && !_results.empty()) {
        LogManager::Log("m_get_ad_costume", {{"idx", std::to_string(_results.front())},
                                             {"a_count", std::to_string(user.AddLogCount(LogCountType::ADCostume))}});
    }
    Shuffle(_results);
    user.userCostumeData.AddCostumes(_results);
    // Place 0 becomes the last to be shown, which is what the rule in Shuffle rests on. The
    // costumes have been stored by now, in the shuffled order.
    std::ranges::reverse(_results);
    if (gachaIndex == GameConfig::RareGachaIndex) {
        // Adds the pulls asked for, not the costumes received. OfferFollowUp compares this count
        // when the popup closes.
        user.AddUserInteractionCount(gachaIndex, gachaCount);
    }
    LogOpenBox(goodsType, gachaCount);
    UserDataManager::RequestSave();

    // A draw made without any goods has no price to repeat. This must be settled before SetPopup,
    // which hides the repeat button by it.
    _canRepeat = goodsType != GoodsType::None;
    if (_canRepeat) {
        SetRepeatButton(goodsType, gachaCount);
    }
    SetPopup(false);
    // The repeat button comes back through here, and two reveals at once would drive the same
    // animator.
    _currentProcess.Stop();
    _currentProcess = StartRoutine(GachaProcess());
}

void PopupGacha::ClosePopup()
{
    PopupBase::ClosePopup();
    if (_gachaIndex == GameConfig::RareGachaIndex) {
        OfferFollowUp();
    }
}

void PopupGacha::ShowBox()
{
    const std::string& name = GetTable<GachaTable>().GetData(_gachaIndex).PakcSprite;
    const auto piece = [&](const char* suffix) {
        // A box without a sprite name gets empty sprites instead of a lookup by the suffix alone.
        return name.empty() ? Sprite()
                            : ResourcesLoader::LoadAtlasSprite(ResourcesLoader::Atlas_UI_Shop, name + suffix);
    };
    packHead->sprite = piece("_01");
    packBody->sprite = piece("_02");
    pack->sprite = piece("_03");
    ticket->sprite = piece("_Ticket");
}

// Gems are logged as an amount and tickets as a number of pulls: ten pulls at a price of 30 log
// 300 for gems, but 10 for common or rare tickets. Other goods leave no entry.
void PopupGacha::LogOpenBox(GoodsType goodsType, int gachaCount) const
{
    const auto log = [](SpendGemType type, int count) {
        LogManager::Log("m_spend_gem", {{"type", std::string(ToString(type))},
                                        {"m_count", std::to_string(count)},
                                        {"b_level", ""},
                                        {"a_level", ""}});
    };
    if (goodsType == GoodsType::Dia) {
        log(SpendGemType::open_box, gachaCount * GetTable<GachaTable>().GetData(_gachaIndex).Price);
    } else if (goodsType == GoodsType::CommonTicket) {
        log(SpendGemType::open_box_NTicket, gachaCount);
    } else if (goodsType == GoodsType::RareTicket) {
        log(SpendGemType::open_box_RTicket, gachaCount);
    }
}

// The same price again. When the tickets have run out gems take over, except for the epic ones.
void PopupGacha::SetRepeatButton(GoodsType goodsType, int gachaCount)
{
    const int tickets = gachaCount * _ticketsPerDraw;
    // Ten pulls at 2 tickets each need 20. With 15 rare tickets left the button turns to gems and
    // their price; with 15 epic ones it keeps the tickets and is disabled. Gems are not counted
    // here, so that is left to PayForDraw on the tap.
    const bool isShort = goodsType != GoodsType::Dia && UserData::Instance().GetGoods(goodsType) < tickets;
    const GoodsType goods = isShort && goodsType != GoodsType::EpicTicket ? GoodsType::Dia : goodsType;
    const int price =
        goods == GoodsType::Dia ? gachaCount * GetTable<GachaTable>().GetData(_gachaIndex).Price : tickets;

    repeatButton->buttonIcon->sprite = ResourcesLoader::LoadGoodsSprite(goods);
    repeatButton->buttonText->SetText(std::to_string(price));
    // Cleared before the early return too, so a disabled button keeps no action from the last
    // draw.
    repeatButton->RemoveAllListeners();
    if (isShort && goods == GoodsType::EpicTicket) {
        return repeatButton->SetDisableColor();
    }
    repeatButton->SetEnableColor();
    repeatButton->AddListener(this, [=, this] {
        // The order matters: CanDraw comes before PayForDraw, so nothing is paid for a box that
        // cannot give.
        if (!IsAnim() && CanDraw(_gachaIndex, gachaCount) && PayForDraw(goods, price, *this)) {
            // Passes goods and not goodsType, so once gems have taken over, further repeats stay
            // with gems.
            ShowPopup(_gachaIndex, gachaCount, goods, false, _ticketsPerDraw);
        }
    });
}

Routine PopupGacha::GachaProcess()
{
    // Walks a copy held by the routine itself, so the loop does not depend on the member during
    // its waits.
    for (const int costumeIndex : std::vector(_results)) {
        const CostumeTableData& row = Wardrobe::RowOf(costumeIndex);
        currentCostumeSlot->SetCostumeTableData(costumeIndex, 1);
        heading.Show(row);

        const bool isEpic = row.Grade == GradeType::Epic;
        gachaAnimator->Restart(isEpic ? "Gacha_Show_Unique" : "Gacha_Show_Normal");
        PlaySound(isEpic ? SFXType::SFX_Gacha_Open_Unique : SFXType::SFX_Gacha_Open);
        // The previous costume left the animator in Gacha_Idle, so without this pause the next
        // wait might end at once.
        co_await WaitSeconds(0.5f);
        co_await WaitUntil([this] { return gachaAnimator->IsInState("Gacha_Idle"); });
    }
    ShowResults();
}

void PopupGacha::ShowResults()
{
    SetPopup(true);
    gachaAnimator->Restart("Gacha_End");
    for (size_t i = 0; i < costumeSlotElements.size(); ++i) {
        CostumeSlotElement& tile = *costumeSlotElements[i];
        // Tiles beyond the results are hidden. Results beyond the number of tiles have been stored
        // but are not listed here.
        tile.node().SetActive(i < _results.size());
        if (i < _results.size()) {
            tile.SetCostumeTableData(_results[i], 1);
            tile.SetTapAction([row = tile.Row()] { PopupManager::Instance()->ShowCostumeInfoPopup(row); });
        }
    }
}

void PopupGacha::OnClickSkip()
{
    // Left running, the reveal would go on to its next costume behind the summary and then call
    // ShowResults a second time.
    _currentProcess.Stop();
    ShowResults();
}

void PopupGacha::SetPopup(bool isDone)
{
    // Closing stays blocked during the reveal, so each path out of it has to pass through
    // ShowResults, which calls this with true.
    blockClose = !isDone;
    skipButton->node().SetActive(!isDone);
    revealObjects->SetActive(!isDone);
    resultObjects->SetActive(isDone);
    repeatButton->node().SetActive(_canRepeat);
    UIManager::Instance()->SetGoodsToFront(isDone && _canRepeat);
}

} // namespace fizz
