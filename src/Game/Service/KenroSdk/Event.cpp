/*
 * Turns the game's events into lists of parameters and sends them through KenroAdjust. Most
 * methods get it from StartedAdjust, put their own parameters first and add the custom ones after
 * them. Stage, tutorial and account level live in Context's stored values, and three stored marks
 * hold the play time at the last event of their kind. Durations come from those marks, so each
 * must be read before it is moved.
 */
#include "Game/Service/KenroSdk/Event.h"

#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Game/Service/KenroSdk/Context.h"
#include "Game/Service/KenroSdk/KenroAdjust.h"

namespace fizz {
namespace {

using Context = KenroSdk::Context;
using Event = KenroSdk::Event;

constexpr size_t CustomCount = 10;

// The total play time at the last event of each kind.
constexpr KenroStored<float> LastPlayStartTime{"kenroSdk.last_play_start_time"};
constexpr KenroStored<float> LastPlayEndTime{"kenroSdk.last_play_end_time"};
constexpr KenroStored<float> LastTutorialEndTime{"kenroSdk.last_tutorial_end_time"};

// Narrowed to float because the marks are stored as float. Past 262144 seconds, about 73 hours,
// the result moves in steps of 1/32 second, and a duration can be no finer than that.
float PlayTime()
{
    return float(Context::Get().PlayTime);
}

// With a play time of 500 and a mark at 380 this gives 120 seconds. It only reads the mark; the
// caller moves it afterwards.
std::string SecondsSince(KenroStored<float> mark)
{
    return FormatValue(PlayTime() - mark.Get());
}

Parameter AccountLevel()
{
    return {"account_lv", std::to_string(Context::AccountLevel.Get())};
}

Parameters WithCustom(Parameters own, const Event::CustomValues& custom)
{
    return Joined({std::move(own), Event::CustomParameters(custom)});
}

// The direction follows the sign of var, and 0 counts as "out". A fall from 100 to 70 is sent as
// "out" with -30, 100 and 70. The three numbers go out as given; nothing here checks that they add
// up.
Parameters ChangeParameters(Parameter id, Parameter name, const Event::Change& change)
{
    return {std::move(id),
            std::move(name),
            {"gubun", change.var > 0 ? "in" : "out"},
            {"var", std::to_string(change.var)},
            {"pre_var", std::to_string(change.previousVar)},
            {"curr_var", std::to_string(change.currentVar)},
            {"action_id", std::to_string(change.actionId)},
            {"action_name", change.actionName},
            {"object_id", std::to_string(change.objectId)},
            {"object_name", change.objectName},
            AccountLevel()};
}

} // namespace

// Without an instance the result is null and the event is dropped quietly. With an instance that
// is still to start, CheckIsInitialized throws instead, so callers need only test for null.
KenroAdjust* KenroSdk::Event::StartedAdjust()
{
    if (!Instance()) {
        return nullptr;
    }
    CheckIsInitialized();
    return Instance()->_kenroAdjust.get();
}

Parameters KenroSdk::Event::CustomParameters(const CustomValues& custom)
{
    if (custom.size() > CustomCount) {
        log::Error("KenroSdk :: Custom parameter count must be less than 10");
    }
    Parameters parameters;
    // The number of parameters is the same for each event: two values fill custom1 and custom2,
    // and custom3 to custom10 are still sent. Values past the tenth are left out after the error
    // is logged.
    for (size_t i = 0; i < CustomCount; ++i) {
        parameters.emplace_back(fmt::format("custom{}", i + 1), i < custom.size() ? custom[i] : "");
    }
    return parameters;
}

void KenroSdk::Event::SetAccountLevel(int accountLevel)
{
    // Stored without asking for the SDK, so the level can be set before it starts; later events
    // read it from here.
    Context::AccountLevel.Set(accountLevel);
}

void KenroSdk::Event::LogPlayStart(int stage, const CustomValues& custom)
{
    if (const KenroAdjust* adjust = StartedAdjust()) {
        // The stage is not among this event's own parameters. It is stored before the event is
        // sent, so that what reads it while sending finds the new one.
        Context::Stage.Set(stage);
        adjust->LogEvent(PredefinedEvent::play_start, WithCustom({AccountLevel()}, custom));
        LastPlayStartTime.Set(PlayTime());
    }
}

void KenroSdk::Event::LogPlayEnd(std::string result, const CustomValues& custom)
{
    if (const KenroAdjust* adjust = StartedAdjust()) {
        // The first duration runs from the last start, the second from the last end. With an end
        // at 100, a start at 130 and an end at 190, stage_time is 60 and play_time 90. Both are
        // worked out before the mark for the end moves below.
        const Parameters own{{"stage_time", SecondsSince(LastPlayStartTime)},
                             {"play_time", SecondsSince(LastPlayEndTime)},
                             {"result", std::move(result)},
                             AccountLevel()};
        adjust->LogEvent(PredefinedEvent::play_end, WithCustom(own, custom));
        LastPlayEndTime.Set(PlayTime());
    }
}

void KenroSdk::Event::LogTutorialEnd(int tutorialId, std::string tutorialName, const CustomValues& custom)
{
    if (const KenroAdjust* adjust = StartedAdjust()) {
        // The duration is fixed here, before the mark moves; read after that it would come out as
        // about 0.
        const Parameters own{{"play_time", SecondsSince(LastTutorialEndTime)},
                             {"tutorial_id", std::to_string(tutorialId)},
                             {"tutorial_name", std::move(tutorialName)},
                             AccountLevel()};
        Context::TutorialStage.Set(tutorialId);
        LastTutorialEndTime.Set(PlayTime());
        adjust->LogEvent(PredefinedEvent::tutorial, WithCustom(own, custom));
    }
}

void KenroSdk::Event::LogIAP(const std::string& isoCurrencyCode, double price, const std::string& transactionId,
                             std::string itemId, std::string itemName, bool isTestPurchase, const CustomValues& custom)
{
    if (const KenroAdjust* adjust = StartedAdjust()) {
        const Parameters own{{"item_id", std::move(itemId)},
                             {"item_name", std::move(itemName)},
                             {"is_test_purchase", isTestPurchase ? "1" : "0"},
                             AccountLevel(),
                             {"store_type", KenroAdjust::GetStoreName()}};
        const KenroAdjust::Purchase purchase{{price, isoCurrencyCode}, transactionId, WithCustom(own, custom)};
        // The same purchase goes out through two calls, so a change to its parameters affects
        // both.
        adjust->LogIAPEvent(purchase);
        adjust->LogMobilePurchaseEvent(purchase);
    }
}

void KenroSdk::Event::LogAsset(int assetId, std::string assetName, const Change& change, const CustomValues& custom)
{
    if (const KenroAdjust* adjust = StartedAdjust()) {
        // Differs from LogItem only in the names of the first two parameters and in the id, which
        // is a number here and text there.
        const Parameters own =
            ChangeParameters({"asset_id", std::to_string(assetId)}, {"asset_name", std::move(assetName)}, change);
        adjust->LogEvent(PredefinedEvent::asset, WithCustom(own, custom));
    }
}

void KenroSdk::Event::LogItem(std::string itemId, std::string itemName, const Change& change,
                              const CustomValues& custom)
{
    if (const KenroAdjust* adjust = StartedAdjust()) {
        const Parameters own =
            ChangeParameters({"item_id", std::move(itemId)}, {"item_name", std::move(itemName)}, change);
        adjust->LogEvent(PredefinedEvent::item, WithCustom(own, custom));
    }
}

void KenroSdk::Event::Log(std::string eventId, const CustomValues& custom)
{
    if (const KenroAdjust* adjust = StartedAdjust()) {
        // An event of the caller's own naming carries just the custom parameters; the account
        // level is not added.
        adjust->LogEvent(std::move(eventId), CustomParameters(custom));
    }
}

void KenroSdk::Event::LogTimeSpent(int minutesPassed)
{
    // Asks only for an instance and skips CheckIsInitialized, so this does not throw on an SDK
    // that is still starting.
    if (Instance()) {
        Instance()->_kenroAdjust->LogEvent(
            PredefinedEvent::time_spent,
            {KenroAdjust::GetStageParam(), {"play_time", std::to_string(int64_t{minutesPassed} * 60)}, AccountLevel()});
    }
}

void KenroSdk::Event::OnAdxRevenuePaidEvent(double revenue, std::string networkName, std::string placement,
                                            std::string adUnitIdentifier, std::string placementId)
{
    // Without an instance the revenue event is dropped. The placement's id travels apart from the
    // other values, as an argument of its own.
    if (Instance()) {
        Instance()->_kenroAdjust->OnAdxRevenuePaidEvent(
            {revenue, std::move(networkName), std::move(placement), std::move(adUnitIdentifier)},
            std::move(placementId));
    }
}

} // namespace fizz
