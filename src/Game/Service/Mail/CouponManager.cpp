/*
 * Fetches coupons from a server, keeps them in the player's record and pays out their rewards.
 * Coupons from both kinds of request end up in AddCoupons, which skips known ids and saves if the
 * list has grown. ClaimCoupon then marks a coupon as consumed and DeleteCoupon as deleted, but the
 * entry stays in the list. InitCouponManager has to run first, since it creates the instance and
 * sets the address that the requests are built on.
 */
#include "Game/Service/Mail/CouponManager.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Parse.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameUtil.h"
#include "Game/Service/FirebaseManager.h"
#include "Game/Service/GPGSManager.h"
#include "Game/Service/Mail/RequestHelper.h"
#include "Game/Service/SecretManager.h"
#include "Game/Text/Menu.h"
#include "Game/UserData/RecordJson.h"
#include "Game/UserData/UserData.h"
#include "Platform/Settings.h"

namespace fizz {
namespace {

// This is the record's own list, so changes made through it are changes to the player's data.
std::vector<Coupon>& Coupons()
{
    return UserData::Instance().GetCouponList();
}

std::vector<Coupon> CouponsThat(bool (*holds)(const Coupon&))
{
    std::vector<Coupon> found;
    std::ranges::copy_if(Coupons(), std::back_inserter(found), holds);
    return found;
}

bool IsSpent(const Coupon& coupon)
{
    return coupon.isConsumed || CouponManager::IsExpired(coupon);
}

std::string UserSegment()
{
    // Escaped because the id becomes one segment of a path, where a slash would lead to another
    // address.
    return HttpClient::Escape(GPGSManager::Instance().UserId());
}

std::string BearerKey()
{
    return SecretManager::Instance()->GetReceiptLedgraSecret();
}

// One member of an answer that says it is ok.
template <class T>
std::optional<T> ReadAnswer(const HttpResponse& response, std::string_view member)
{
    // Nothing comes back for an HTTP failure, for an answer that is not ok or whose member is
    // null, and for JSON that cannot be read or converted. Callers cannot tell these apart.
    if (!response.IsSuccess()) {
        return std::nullopt;
    }
    try {
        const Json answer = Json::Parse(response.body);
        if (answer["ok"] == Json(true) && !answer[member].IsNull()) {
            return FromJson<T>(answer[member]);
        }
    } catch (const JsonError& error) {
        log::Warning("The coupon server's answer cannot be read: {}", error.what());
    }
    return std::nullopt;
}

void ProcessCouponRewards(const Coupon& coupon)
{
    for (const Coupon::Reward& reward : coupon.rewards) {
        // A reward whose id gives no item is passed over, and the rest are still paid.
        if (const std::optional<int> item = CouponManager::RewardItem(reward)) {
            UserData::Instance().AddItems(*item, reward.count);
        }
    }
}

} // namespace

void CouponManager::InitCouponManager()
{
    const std::string remoteUrl = FirebaseManager::getRemoteValueStr("ReceiptLedgraURL");
    InitInstance("CouponManager")._url = remoteUrl.empty() ? Settings::Get().server.couponUrl : remoteUrl;
}

void CouponManager::GetAutoCoupons()
{
    StartRoutine(AutoCouponsProcess());
}

Routine CouponManager::AutoCouponsProcess()
{
    const HttpCall call =
        RequestHelper::GetJsonAsync(_url + "/prod/coupons/available/users/" + UserSegment(), BearerKey());
    co_await call;
    if (const auto coupons = ReadAnswer<std::vector<Coupon>>(call.Response(), "coupons")) {
        AddCoupons(*coupons);
        // Raised for any readable answer, even when all its coupons were known already.
        onCouponsReceived();
    }
}

void CouponManager::UseCoupon(std::string couponCode, Callback<const Coupon&> onSuccess, OnError onError)
{
    if (HasCoupon(couponCode)) {
        onError(GameUtil::GetDes(Text::CouponAlreadyUsed));
    } else if (couponCode == "." || couponCode == "..") {
        // Escaping leaves these two as they are, and they would lead the request, with its key, to another path.
        onError(GameUtil::GetDes(Text::CouponInvalid));
    } else {
        StartRoutine(UseCouponProcess(std::move(couponCode), std::move(onSuccess), std::move(onError)));
    }
}

// The code and the callbacks are taken by value because the coroutine outlives the call to
// UseCoupon.
Routine CouponManager::UseCouponProcess(std::string couponCode, Callback<const Coupon&> onSuccess, OnError onError)
{
    const std::string url =
        fmt::format("{}/prod/coupons/{}/users/{}/use", _url, HttpClient::Escape(couponCode), UserSegment());
    const HttpCall call = RequestHelper::PostJsonAsync(url, "", BearerKey());
    co_await call;
    // An empty id counts as invalid: AddCoupons would skip such a coupon, and onSuccess would
    // announce one that is not in the mailbox.
    if (const auto coupon = ReadAnswer<Coupon>(call.Response(), "coupon"); coupon && !coupon->id.empty()) {
        AddCouponToMailBox(*coupon);
        onSuccess(*coupon);
    } else {
        onError(GameUtil::GetDes(Text::CouponInvalid));
    }
}

std::vector<Coupon> CouponManager::GetMailBoxCoupons()
{
    return CouponsThat([](const Coupon& coupon) { return !coupon.isDeleted; });
}

std::vector<Coupon> CouponManager::GetMailBoxCouponsCanClaim()
{
    return CouponsThat([](const Coupon& coupon) { return !coupon.isDeleted && !IsSpent(coupon); });
}

// Gives a pointer into the list, or null for an unknown id. It must not be kept, since adding a
// coupon can move the entries.
Coupon* CouponManager::GetCoupon(std::string_view couponId)
{
    const auto found = std::ranges::find(Coupons(), couponId, &Coupon::id);
    return found == Coupons().end() ? nullptr : &*found;
}

bool CouponManager::HasUsedCoupon(std::string_view couponId)
{
    const Coupon* coupon = GetCoupon(couponId);
    return coupon && coupon->isConsumed;
}

void CouponManager::AddCoupons(const std::vector<Coupon>& coupons)
{
    const size_t countBefore = Coupons().size();
    for (const Coupon& coupon : coupons) {
        if (!coupon.id.empty() && !HasCoupon(coupon.id)) {
            Coupons().push_back(coupon);
        }
    }
    // A batch is saved once, and one that brings nothing new is not saved.
    if (Coupons().size() > countBefore) {
        UserData::Instance().SaveAllUserData();
    }
}

void CouponManager::AddCouponToMailBox(Coupon coupon)
{
    // Both flags are cleared on the copy, so that the coupon arrives as claimable whatever the
    // server sent.
    coupon.isConsumed = false;
    coupon.isDeleted = false;
    AddCoupons({coupon});
}

void CouponManager::ClaimCoupon(std::string_view couponId, const Callback<const Coupon&>& onSuccess,
                                const OnError& onError)
{
    Coupon* coupon = GetCoupon(couponId);
    if (!coupon) {
        return onError(GameUtil::GetDes(Text::CouponNotFound));
    }
    // Tested ahead of the other two, so a coupon that was claimed and then deleted reports that it
    // was already claimed.
    if (coupon->isConsumed) {
        return onError(GameUtil::GetDes(Text::CouponAlreadyClaimed));
    }
    if (coupon->isDeleted) {
        return onError(GameUtil::GetDes(Text::CouponDeleted));
    }
    if (IsExpired(*coupon)) {
        return onError(GameUtil::GetDes(Text::CouponExpired));
    }

    coupon->isConsumed = true;
    coupon->consumedAt = Engine::Get().clock().Now();
    // The rest works on a copy, because the pointer would dangle if a call below changed the list.
    // The coupon is already marked by then, so a repeated claim is refused, and one save covers
    // both the mark and the rewards.
    const Coupon claimed = *coupon;
    ProcessCouponRewards(claimed);
    UserData::Instance().SaveAllUserData();
    onSuccess(claimed);
}

void CouponManager::DeleteCoupon(std::string_view couponId)
{
    // A coupon that can still be claimed is left alone.
    if (Coupon* coupon = GetCoupon(couponId); coupon && IsSpent(*coupon)) {
        coupon->isDeleted = true;
        UserData::Instance().SaveAllUserData();
    }
}

void CouponManager::DeleteAllUnusableCoupons()
{
    // The loop runs over copies, so marking the stored coupons does not disturb it.
    for (const Coupon& coupon : GetMailBoxCoupons()) {
        DeleteCoupon(coupon.id);
    }
}

bool CouponManager::IsExpired(const Coupon& coupon)
{
    // Without canSearch the date is ignored. The comparison is strict, so a coupon is still good
    // at the exact moment of expiredAt.
    return coupon.canSearch && coupon.expiredAt.Value() < Engine::Get().clock().Now();
}

// Goods names are matched regardless of case, and other ids are read as numbers: "105" gives 105.
// Since None is left out, an id of "none" goes to ParseInt as well.
std::optional<int> CouponManager::RewardItem(const Coupon::Reward& reward)
{
    // Takes an unsigned char because std::tolower is undefined for negative values other than EOF.
    const auto lowered = [](unsigned char letter) { return std::tolower(letter); };
    for (const GoodsType goods : EnumValues<GoodsType>()) {
        if (goods != GoodsType::None && std::ranges::equal(ToString(goods), reward.id, {}, lowered, lowered)) {
            return int(goods);
        }
    }
    return ParseInt(reward.id);
}

} // namespace fizz
