#pragma once

#include "Platform/AdConsent.h"
#include "Platform/AdNetwork.h"

namespace fizz {

class AdScreen;
class Journal;

// The local advertisements learn nothing about the player, so there is no consent to ask for.
class LocalAdConsent final : public AdConsent {
public:
    Reply<> UpdateInformation(bool isUnderAge) override;
    Reply<Status> ShowFormIfRequired() override;
};

// Set to fail, it loads nothing; set to answer nonsense, it loads advertisements that then cannot be shown.
class LocalAdNetwork final : public AdNetwork {
public:
    LocalAdNetwork(AdScreen& screen, Journal& journal) : _screen(screen), _journal(journal) {}

    Reply<> Initialize(const Options& options) override;
    std::unique_ptr<Ad> MakeAd(AdType type, std::string unitId) override;

private:
    AdScreen& _screen;
    Journal& _journal;
};

} // namespace fizz
