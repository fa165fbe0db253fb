/*
 * Presents one shop row as a draw offer and turns a tap into a paid draw or one earned by an
 * advertisement. ShowPopup stores the row in _cachedShopData, and prices, limits and waits are
 * then read from that copy. SetCost splits the work: paid buttons carry their price into RunGacha,
 * which takes payment before the reveal opens, while the advertisement button leads to RunADGacha.
 * The countdown is held in _currentTimeProcess, which has to be stopped before the buttons are set
 * up again, because its end enables buyButton.
 */
#include "Game/Costume/PopupGachaSelect.h"

#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Label.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Core/TimeHelper.h"
#include "Game/Costume/PopupGacha.h"
#include "Game/Service/FirebaseManager.h"
#include "Game/Service/LogManager.h"
#include "Game/Shop/Screen/PopupShop.h"
#include "Game/Shop/TEMP_AD.h"
#include "Game/Text/Common.h"
#include "Game/UI/Common/Countdown.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UI/Popup/PopupManager.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

constexpr int DrawADIndex = 88002;
constexpr int DrawADPlacement = 3008;

UserShopData& Shop()
{
    return UserData::Instance().userShopData;
}

} // namespace

bool PayForDraw(GoodsType goodsType, int amount, PopupBase& screen)
{
    // AddGoods both tests and takes the price: a true result means that it has been paid, so
    // callers must not charge again.
    if (UserData::Instance().AddGoods(goodsType, -amount)) {
        return true;
    }
    if (goodsType == GoodsType::Dia) {
        // The screen is captured by reference, so it has to outlive the notice. It is closed
        // first, and then the shop's scroll position is set to the gems.
        const auto leaveForGems = [&screen] {
            screen.OnClickClose();
            PopupManager::Instance()->SetShopScrollPosition(PopupShop::GemLocation);
        };
        PopupManager::Instance()->ShowLackItemPopup(GoodsType::Dia, amount, {&screen, leaveForGems}, false);
    }
    return false;
}

const GachaTableData& PopupGachaSelect::Box() const
{
    return GetTable<GachaTable>().GetData(_cachedShopData.ItemId);
}

bool PopupGachaSelect::MayBuy() const
{
    return Shop().CheckShopConditon(_cachedShopData) && Shop().CheckShopLimit(_cachedShopData);
}

void PopupGachaSelect::ShowPopup(const ShopTableData& data)
{
    // The base call runs while _cachedShopData still holds the previous row; whatever depends on
    // the new row has to come after the assignment below.
    ShowPopup();
    _cachedShopData = data;
    gachaTitle->SetText(GameUtil::GetDes(Box().Name));
    packImage->sprite = ResourcesLoader::LoadAtlasSprite(ResourcesLoader::Atlas_UI_Shop, data.Icon);

    const std::array rates{Box().Normal, Box().Rare, Box().Unique};
    for (size_t i = 0; i < rates.size(); ++i) {
        // Index 0 stands for GradeType 1, and so on. A rate of 0 hides the label's parent, so the
        // whole line goes and not just its text.
        ratioTexts[i]->node().Parent()->SetActive(rates[i] > 0);
        ratioTexts[i]->SetText(fmt::format("{} {}%", ToString(GradeType(i + 1)), rates[i]));
    }
    SetCost();
}

void PopupGachaSelect::SetCost()
{
    const bool isAD = _cachedShopData.PriceType == ShopPriceType::AD;
    // A countdown left from an earlier row would go on writing its time and at its end replace the
    // listener of buyButton, even on a paid offer.
    _currentTimeProcess.Stop();
    adTimeObject->SetActive(false);
    buy10Button->node().SetActive(!isAD);
    if (isAD) {
        SetADCost();
    } else {
        SetPaidButton(*buyButton, 1);
        SetPaidButton(*buy10Button, 10);
    }
}

// Tickets pay when there are enough of them, and otherwise gems; the epic box takes only its tickets.
void PopupGachaSelect::SetPaidButton(CommonButton& button, int count)
{
    const bool isTicketOnly = _cachedShopData.PriceType == ShopPriceType::Ticket2;
    const GoodsType ticket = isTicketOnly ? GoodsType::EpicTicket : GameConfig::GetGoodsType(_cachedShopData.PriceItem);
    const int ticketsPerDraw = isTicketOnly ? _cachedShopData.PriceValue : 1;
    // The tickets must cover the whole draw. With one ticket a pull and 9 in hand, the ten-draw is
    // priced entirely in gems; a Ticket2 row with a PriceValue of 3 needs 30 tickets for ten.
    const bool hasTickets = UserData::Instance().GetGoods(ticket) >= count * ticketsPerDraw;
    const GoodsType goods = hasTickets || isTicketOnly ? ticket : GoodsType::Dia;
    const int price = count * (goods == ticket ? ticketsPerDraw : Box().Price);

    button.buttonIcon->sprite = ResourcesLoader::LoadGoodsSprite(goods);
    button.buttonText->SetText(std::to_string(price));
    // The buttons are set up again with each offer, so old listeners have to go, or one tap would
    // also run draws at earlier prices.
    button.RemoveAllListeners();
    if (isTicketOnly && !hasTickets) {
        button.SetDisableColor();
    } else {
        button.SetEnableColor();
        button.AddListener(this, [=, this] { RunGacha(goods, price, count, ticketsPerDraw); });
    }
}

void PopupGachaSelect::RunGacha(GoodsType goodsType, int price, int count, int ticketsPerDraw)
{
    const int box = _cachedShopData.ItemId;
    // Payment stands last in the chain, so nothing is taken when an animation, the shop's limits
    // or the draw tables refuse.
    if (IsAnim() || !MayBuy() || !CanDraw(box, count) || !PayForDraw(goodsType, price, *this)) {
        return;
    }
    const bool isSpecial10 =
        count == 10 && (box == GameConfig::RareGachaIndex || _cachedShopData.PriceType == ShopPriceType::Ticket2);
    if (!isSpecial10) {
        FirebaseManager::LogEvent(
            "draw", {{"grade_type", fmt::format("{}", RecordGradeType(box))}, {"count", std::to_string(count)}});
    }
    PopupManager::Instance()->ShowGachaPopup(box, count, goodsType, false, ticketsPerDraw);
    OnClickClose();
}

// The draws left are shown again at every draw and when a new day clears the day's draws, and so is whether one may
// be had now, so that a day begun with the screen open offers its draws.
void PopupGachaSelect::SetADCost()
{
    buyButton->buttonIcon->sprite = ResourcesLoader::LoadADIcon();
    Shop().AddPurchaseCallBack(_cachedShopData.Index, this, &PopupGachaSelect::ShowDrawsLeft, true);
}

void PopupGachaSelect::ShowDrawsLeft()
{
    const ShopTableData& shown = _cachedShopData;
    // The callback can still arrive after the screen has moved on to a paid row; without this
    // check the count of draws would overwrite a price.
    if (shown.PriceType != ShopPriceType::AD) {
        return;
    }
    // With a limit of 5 and 2 draws taken today, the label reads "3/5".
    const int left = shown.LimitedCount - Shop().GetDailyPurchasd(shown.Index);
    buyButton->buttonText->SetText(fmt::format("{}/{}", left, shown.LimitedCount));
    if (!node().IsActive()) {
        return;
    }
    _currentTimeProcess.Stop();
    adTimeObject->SetActive(false);
    const int64_t wait = RemainADSeconds();
    // There are three outcomes: enabled when a draw may be had now, disabled with a countdown when
    // only the wait stands in the way, and disabled without one when the shop's conditions or
    // limit refuse.
    SetADButtonEnable(MayBuy() && wait <= 0);
    if (MayBuy() && wait > 0) {
        _currentTimeProcess = StartRoutine(TimeProcess());
    }
}

void PopupGachaSelect::SetADButtonEnable(bool isEnable)
{
    buyButton->RemoveAllListeners();
    if (isEnable) {
        buyButton->SetCommonColor(CommonButtonColor::GREEN);
        buyButton->AddListener(this, &PopupGachaSelect::RunADGacha);
    } else {
        buyButton->SetDisableColor();
    }
}

void PopupGachaSelect::RunADGacha()
{
    // Checked before the advertisement starts, so nobody watches one for a draw that the tables
    // cannot give.
    if (!CanDraw(_cachedShopData.ItemId, 1)) {
        return;
    }
    // The row is copied because the advertisement ends later, when _cachedShopData may hold
    // another offer; the history must be booked on the row that was tapped.
    const auto draw = [this, row = _cachedShopData] {
        LogManager::SimpleLog("m_get_ad_costume_first");
        Shop().AddPurchaseHistory(row, 1);
        UserData::Instance().userTimeData.SetADHistory(row.ItemId);
        PopupManager::Instance()->ShowGachaPopup(row.ItemId, 1, GoodsType::None, true);
        SetCost();
    };
    const auto apologize = [] { UIManager::Instance()->ShowToastMessage(Text::AdFailed); };
    TEMP_AD::ShowRewardAD(DrawADIndex, DrawADPlacement, {this, draw}, apologize, false);
}

// The wait runs from the moment of the last draw by the clock.
int64_t PopupGachaSelect::RemainADSeconds() const
{
    const ShopTableData& row = _cachedShopData;
    const int64_t lastDraw = UserData::Instance().userTimeData.GetADHistory(row.ItemId);
    // With a cooldown of 600 seconds and a draw 200 seconds ago this gives 400; after 700 seconds
    // it gives -100, which counts as ready.
    return row.LimitedCoolTime - int64_t(TimeHelper::SecondsSince(lastDraw));
}

Routine PopupGachaSelect::TimeProcess()
{
    adTimeObject->SetActive(true);
    // The time left is worked out from the clock at each call rather than by subtracting steps, so
    // it does not drift.
    co_await CountDown([this] { return RemainADSeconds(); },
                       [this](int64_t left) { adTimeText->SetText(GameUtil::ConvertTimeToUnit(int(left), false, 3)); });
    adTimeObject->SetActive(false);
    SetADButtonEnable(true);
}

} // namespace fizz
