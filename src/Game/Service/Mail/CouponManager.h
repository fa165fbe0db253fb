#pragma once

#include "Engine/Base/Signal.h"
#include "Game/Core/SceneSingleton.h"
#include "Game/UserData/Coupon.h"

#include <optional>

namespace fizz {

// Fetches coupons from the maker's server, by themselves or for a typed code, and keeps the mail box that they wait in.
// A coupon never leaves the record's list: it is only marked, so that it cannot come a second time.
class CouponManager : public SceneSingleton<CouponManager> {
public:
    using OnError = Callback<const std::string&>;

    static void InitCouponManager();

    // After every automatic fetch that was answered.
    Signal<> onCouponsReceived;

    // From the server. A coupon that a code has brought is not claimed yet.
    void GetAutoCoupons();
    void UseCoupon(std::string couponCode, Callback<const Coupon&> onSuccess, OnError onError);

    // The mail box.
    static std::vector<Coupon> GetMailBoxCoupons();
    static std::vector<Coupon> GetMailBoxCouponsCanClaim();
    static Coupon* GetCoupon(std::string_view couponId);
    static bool HasCoupon(std::string_view couponId) { return GetCoupon(couponId) != nullptr; }
    static bool HasUsedCoupon(std::string_view couponId);

    static void AddCoupons(const std::vector<Coupon>& coupons);
    static void AddCouponToMailBox(Coupon coupon);
    static void ClaimCoupon(std::string_view couponId, const Callback<const Coupon&>& onSuccess,
                            const OnError& onError);

    // Only what is claimed or expired can be deleted.
    static void DeleteCoupon(std::string_view couponId);
    static void DeleteAllUnusableCoupons();

    static bool IsExpired(const Coupon& coupon);

    // The goods or item that a reward names, by a goods' name in any letter case or by a number.
    static std::optional<int> RewardItem(const Coupon::Reward& reward);

private:
    Routine AutoCouponsProcess();
    Routine UseCouponProcess(std::string couponCode, Callback<const Coupon&> onSuccess, OnError onError);

    std::string _url;
};

} // namespace fizz
