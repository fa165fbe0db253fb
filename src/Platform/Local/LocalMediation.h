/*
 * Offers a single ad network through the mediation interface. The ads stay in a map by type and
 * unit, and the flag that Start's answer sets decides whether requests reach them. The network is
 * held by reference and must outlive this object.
 */
#pragma once

#include "Platform/AdMediation.h"

#include <map>

namespace fizz {

// A mediation of one network. It has no banners to give.
class LocalMediation final : public AdMediation {
public:
    explicit LocalMediation(AdNetwork& network) : _network(network) {}

    Reply<> Start(const std::vector<std::string>& testDevices) override;

    void Load(AdType type, const std::string& unit) override;
    bool IsReady(AdType type, const std::string& unit) const override;
    void Show(AdType type, const std::string& unit) override;

    void CreateBanner(const std::string& unit, Color background) override;
    void SetBannerVisible(const std::string&, bool) override {}
    Box BannerLayout(const std::string&) const override { return {}; }

private:
    // The reference stays good while this object lives, as no ad is ever erased or replaced.
    Ad& AdOf(AdType type, const std::string& unit);

    AdNetwork& _network;
    std::map<std::pair<AdType, std::string>, std::unique_ptr<Ad>> _ads;
    bool _isStarted = false;
};

} // namespace fizz
