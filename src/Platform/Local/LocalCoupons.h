#pragma once

#include "Platform/Local/EmbeddedServer.h"

namespace fizz {

class LocalDatabase;

// The coupon server's two paths: the coupons that wait for every account, and the codes that each may use once.
std::vector<EmbeddedServer::Route> CouponRoutes(LocalDatabase& database);

} // namespace fizz
