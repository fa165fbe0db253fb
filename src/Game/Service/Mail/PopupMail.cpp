/*
 * Shows the mail box as a list of rows, and has a separate popup that probes the server.
 * PopupMail::Init rebuilds rows, empty hint, button colours and red dot from CouponManager;
 * showing, deleting and a successful claim all end in it. A row's claim goes to
 * CouponManager::ClaimCoupon, comes back through OnClaimed, and from there reaches Init by the
 * row's callback. PopupMailBox stands outside that loop: its routine writes the answer into a
 * label.
 */
#include "Game/Service/Mail/PopupMail.h"

#include "Engine/Base/Parse.h"
#include "Engine/Widgets/Image.h"
#include "Game/Core/EffectManager.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Service/Mail/CouponManager.h"
#include "Game/Service/Mail/RequestHelper.h"
#include "Game/Table/ConfigTables.h"
#include "Game/Text/Menu.h"
#include "Game/UI/Hud/UIManager.h"
#include "Game/UserData/UserDataManager.h"
#include "Platform/Settings.h"

namespace fizz {
namespace {

// The title is a text id, and comes from outside: "0000", or anything else that names no text, stands for the
// description.
std::string TitleOf(const Coupon& coupon)
{
    // Text that is no number becomes 0, just as "0000" does, so the test below handles both.
    const int id = ParseInt(coupon.title).value_or(0);
    return id != 0 && GetTable<StringTable>().Contains(id) ? GameUtil::GetDes(id) : coupon.description;
}

// Claimed wins over expired when both hold. The expiry time is read after the canSearch check, so
// a coupon without that flag shows a dash. With 45 minutes left, days and hours are both 0 and the
// minutes text is used.
std::string StateOf(const Coupon& coupon)
{
    if (coupon.isConsumed || CouponManager::IsExpired(coupon)) {
        return GameUtil::GetDes(coupon.isConsumed ? Text::MailClaimed : Text::MailExpired);
    }
    if (!coupon.canSearch) {
        return "-";
    }
    const TimeSpan left = coupon.expiredAt.Value() - Engine::Get().clock().Now();
    if (left.Days() >= 1) {
        return Format(GameUtil::GetDes(Text::MailDaysLeft), left.Days(), left.Hours(), left.Minutes());
    }
    return left.Hours() >= 1 ? Format(GameUtil::GetDes(Text::MailHoursLeft), left.Hours(), left.Minutes())
                             : Format(GameUtil::GetDes(Text::MailMinutesLeft), left.Minutes());
}

// Enough of a token to tell which one it is, and never the whole of it.
std::string MaskedToken(const std::string& token)
{
    constexpr size_t Shown = 4;
    if (token.empty()) {
        return "-";
    }
    // The last four characters appear from nine characters on, so at least five stay hidden: nine
    // give asterisks plus four, eight give asterisks alone.
    return token.size() > 2 * Shown ? "****" + token.substr(token.size() - Shown) : std::string("****");
}

// Empty when the coupon has no rewards or when RewardItem finds nothing for the first one. A value
// therefore also proves that rewards.front() exists, which the callers rely on for the count.
std::optional<int> FirstRewardItem(const Coupon& coupon)
{
    return coupon.rewards.empty() ? std::nullopt : CouponManager::RewardItem(coupon.rewards.front());
}

} // namespace

void MailBoxElement::InitMailBoxElement(const Coupon& coupon, Callback<> onClaimSuccess)
{
    // A copy, because Init passes elements of a local vector that is gone once it returns.
    _coupon = coupon;
    _onClaimSuccessCallback = std::move(onClaimSuccess);
    claimButton->onButtonClickEvent.ConnectOnce(this, &MailBoxElement::OnClaimButtonClick);
    ShowCoupon();
}

void MailBoxElement::ShowCoupon()
{
    titleText->SetText(TitleOf(_coupon));
    expireInfoText->SetText(StateOf(_coupon));

    const std::optional<int> item = FirstRewardItem(_coupon);
    claimButton->buttonIcon->sprite = ResourcesLoader::LoadItemSprite(item.value_or(0));
    claimButton->buttonText->SetText(item ? GameUtil::ConvertNumberToShort(_coupon.rewards.front().count) : "");

    const bool canClaim = !_coupon.isConsumed && !CouponManager::IsExpired(_coupon);
    claimButton->SetInteractable(canClaim);
    claimButton->SetEnabledColor(canClaim);
}

void MailBoxElement::OnClaimButtonClick()
{
    CouponManager::ClaimCoupon(_coupon.id, {this, &MailBoxElement::OnClaimed}, {});
}

void MailBoxElement::OnClaimed(const Coupon& claimed)
{
    // Replaced before ShowCoupon, which would otherwise draw the state from when the row was
    // filled.
    _coupon = claimed;
    ShowCoupon();
    if (const std::optional<int> item = FirstRewardItem(claimed)) {
        EffectManager::Instance()->EarnGoodsEffect(*item, claimed.rewards.front().count, claimButton->node());
    }
    _onClaimSuccessCallback();
    UserDataManager::RequestSave();
}

void PopupMail::InitializePopup()
{
    PopupBase::InitializePopup();
    deleteButton->AddListener(this, &PopupMail::OnDeleteButtonClick);
    allClaimButton->AddListener(this, &PopupMail::OnAllClaimButtonClick);
}

void PopupMail::ShowPopup()
{
    PopupBase::ShowPopup();
    Init();
}

void PopupMail::ClosePopup()
{
    PopupBase::ClosePopup();
    UIManager::Instance()->UpdateMailBoxRedDot();
}

void PopupMail::Init()
{
    const std::vector<Coupon> coupons = CouponManager::GetMailBoxCoupons();
    mailBoxElements.Resize(coupons.size());
    for (size_t i = 0; i < coupons.size(); ++i) {
        mailBoxElements[i].InitMailBoxElement(coupons[i], {this, &PopupMail::Init});
    }
    emptyHint->SetActive(coupons.empty());

    const size_t claimable = CouponManager::GetMailBoxCouponsCanClaim().size();
    // Fewer claimable than listed means that there is something to delete. Five coupons with three
    // claimable enable both colours; an empty box gives 0 < 0 and enables neither.
    deleteButton->SetEnabledColor(claimable < coupons.size());
    allClaimButton->SetEnabledColor(claimable > 0);
    redDot->SetActive(claimable > 0);
}

void PopupMail::OnDeleteButtonClick()
{
    CouponManager::DeleteAllUnusableCoupons();
    Init();
}

// A claim refills the rows, but takes none away and keeps their order.
void PopupMail::OnAllClaimButtonClick()
{
    // The rows are not filtered here: claimed and expired ones go to ClaimCoupon too, so the
    // decision about them lies there.
    for (size_t i = 0; i < mailBoxElements.size(); ++i) {
        mailBoxElements[i].OnClaimButtonClick();
    }
    Init();
}

void PopupMailBox::ShowPopup()
{
    PopupBase::ShowPopup();
    InitPopupMailBox();
}

void PopupMailBox::InitPopupMailBox()
{
    const std::string url = Settings::Get().server.couponUrl + "/ledgra/usage";
    const std::string& token = Settings::Get().server.usageTestToken;
    urlText->SetText(url);
    tokenText->SetText(MaskedToken(token));
    jsonPayloadText->SetText("...");
    StartRoutine(ProbeProcess(url, token));
}

// The strings are taken by value, since the routine outlives the call that starts it and
// references could dangle across the wait. A status of 0 is shown as no answer, while 404 becomes
// "HTTP 404".
Routine PopupMailBox::ProbeProcess(std::string url, std::string token)
{
    const HttpCall call = RequestHelper::GetJsonAsync(std::move(url), token);
    co_await call;
    const HttpResponse& answer = call.Response();
    if (answer.IsSuccess()) {
        jsonPayloadText->SetText(answer.body);
    } else {
        jsonPayloadText->SetText(answer.status > 0 ? fmt::format("HTTP {}", answer.status) : "No answer");
    }
}

} // namespace fizz
