#pragma once

#include <string_view>

namespace fizz {

class DateTime;

struct EventSettingInfo {
    int MaxEventObjectCount = 0;    // The most that lie about at once.
    int EventObjectChance = 0;      // The percentage of customers who drop one.
    int EventObjectRewardCount = 0; // The event goods that one brings.
};

// Decides, once a run, whether the event is open in the player's country and how its objects behave.
class GameEventManager {
public:
    // What the decision is made from: the country, and three remote values in JSON.
    struct Sources {
        std::string_view country;
        std::string_view openTimes;
        std::string_view defaultOpenTime;
        std::string_view setting;
    };

    static GameEventManager& Instance();

    // Needs the tables and the remote values. Only the first call counts.
    void Init();
    void Init(const Sources& sources, DateTime utcNow);

    bool IsEventOpen() const { return _isEventOpen; }
    const EventSettingInfo& SettingInfo() const { return _settingInfo; }

private:
    bool _isInit = false;
    bool _isEventOpen = false;
    EventSettingInfo _settingInfo;
};

} // namespace fizz
