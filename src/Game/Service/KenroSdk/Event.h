#pragma once

#include "Game/Service/KenroSdk/KenroSdk.h"
#include "Platform/Service.h"

namespace fizz {

// Reports progress, purchases and advertising revenue to the publisher. A scene without the SDK reports nothing.
struct KenroSdk::Event {
    // Up to ten values of the game's own, sent as custom1 to custom10.
    using CustomValues = std::vector<std::string>;

    // How the amount of an asset or item changed, by what action and on what object.
    struct Change {
        int64_t var = 0;
        int64_t previousVar = 0;
        int64_t currentVar = 0;
        int actionId = 0;
        std::string actionName;
        int objectId = 0;
        std::string objectName;
    };

    // These throw KenroSdkNotInitializedException while the SDK is still to start.
    static void LogPlayStart(int stage, const CustomValues& custom = {});
    static void LogPlayEnd(std::string result, const CustomValues& custom = {});
    static void LogTutorialEnd(int tutorialId, std::string tutorialName, const CustomValues& custom = {});
    static void LogIAP(const std::string& isoCurrencyCode, double price, const std::string& transactionId,
                       std::string itemId, std::string itemName, bool isTestPurchase = false,
                       const CustomValues& custom = {});
    static void LogAsset(int assetId, std::string assetName, const Change& change, const CustomValues& custom = {});
    static void LogItem(std::string itemId, std::string itemName, const Change& change,
                        const CustomValues& custom = {});
    static void Log(std::string eventId, const CustomValues& custom = {});

    static void SetAccountLevel(int accountLevel);
    static void LogTimeSpent(int minutesPassed);

    // In US dollars. It is dropped when the attribution has not started yet.
    static void OnAdxRevenuePaidEvent(double revenue, std::string networkName, std::string placement,
                                      std::string adUnitIdentifier, std::string placementId);

    static Parameters CustomParameters(const CustomValues& custom);

private:
    // Null in a scene without the SDK.
    static KenroAdjust* StartedAdjust();
};

} // namespace fizz
