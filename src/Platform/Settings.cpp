/*
 * Reads settings from TOML files, the shipped one first and then one that overrides it, where a
 * file changes only what it names. Each Override maps dotted names to pointers into the Settings
 * object, walks the parsed tables, and lets the pointer's type decide how a value is checked and
 * stored. Syntax errors, unknown names and values of the wrong kind all end as a SettingsError
 * that gives the place in the file.
 */
#include "Platform/Settings.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Engine.h"

#include <fmt/ranges.h>
#include <toml++/toml.h>

#include <fstream>
#include <sstream>

namespace fizz {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view ShippedAddress = "settings.toml";
// Ends in a dot because it is compared with the prefix that ReadTable builds, not with a table's
// name.
constexpr std::string_view RemotePrefix = "remote.";

using Field = std::variant<bool*, float*, std::string*, std::vector<std::string>*, Fault*, AttributionEnvironment*>;
using Fields = std::map<std::string, Field>;

// The pointers lead into the given object, so the map is of use only while that object lives and
// stays where it is. A setting that is not listed here, apart from the remote ones, is refused as
// unknown.
Fields FieldsOf(Settings& settings)
{
    // Takes the members by position, so the names here must follow their order in Settings, and a
    // new member needs a name here too.
    auto& [device, account, server, ads, sdk, remote, faults] = settings;
    Fields fields{
        {"device.region", &device.region},
        {"device.installer", &device.installer},
        {"account.web_client_id", &account.webClientId},
        {"account.fallback_user_id", &account.fallbackUserId},
        {"account.support_address", &account.supportAddress},
        {"account.tester_id", &account.testerId},
        {"account.local_identity", &account.localIdentity},
        {"server.country_url", &server.countryUrl},
        {"server.coupon_url", &server.couponUrl},
        {"server.usage_test_token", &server.usageTestToken},
        {"server.default_bearer_key", &server.defaultBearerKey},
        {"ads.network_name", &ads.networkName},
        {"ads.app_id", &ads.appId},
        {"ads.interstitial_unit_id", &ads.interstitialUnitId},
        {"ads.reward_unit_id", &ads.rewardUnitId},
        {"ads.test_device_ids", &ads.testDeviceIds},
        {"sdk.show_sdk_log", &sdk.showSdkLog},
        {"sdk.show_qa_log", &sdk.showQaLog},
        {"sdk.show_banner", &sdk.showBannerAdsOnInitialized},
        {"sdk.offline_check_interval", &sdk.offlineCheckInterval},
        {"sdk.echo_servers", &sdk.echoServers},
        {"sdk.terms_url", &sdk.termsUrl},
        {"sdk.korean_terms_url", &sdk.koreanTermsUrl},
        {"sdk.app_token", &sdk.appToken},
        {"sdk.environment", &sdk.adjustEnvironment},
        {"sdk.network_revenue_source", &sdk.networkRevenueSource},
        {"sdk.mediation_revenue_source", &sdk.mediationRevenueSource},
        {"sdk.ad_units.AOS_BA", &sdk.adUnitData.AOS_BA},
        {"sdk.ad_units.AOS_IS", &sdk.adUnitData.AOS_IS},
        {"sdk.ad_units.AOS_RV", &sdk.adUnitData.AOS_RV},
        {"sdk.ad_units.IOS_BA", &sdk.adUnitData.IOS_BA},
        {"sdk.ad_units.IOS_IS", &sdk.adUnitData.IOS_IS},
        {"sdk.ad_units.IOS_RV", &sdk.adUnitData.IOS_RV},
        {"faults.cloud", &faults.cloud},
        {"faults.remote_config", &faults.remoteConfig},
        {"faults.accounts", &faults.accounts},
        {"faults.sign_in", &faults.signIn},
        {"faults.functions", &faults.functions},
        {"faults.country", &faults.country},
        {"faults.ping", &faults.ping},
        {"faults.consent", &faults.consent},
        {"faults.ads", &faults.ads},
        {"faults.social", &faults.social},
        {"faults.reports", &faults.reports},
        {"faults.coupons", &faults.coupons},
        {"faults.notifications", &faults.notifications},
    };
    // The names come from the enumeration, so the events need no lines of their own above.
    for (const PredefinedEvent event : EnumValues<PredefinedEvent>()) {
        fields["sdk.event_ids." + ToString(event)] = &sdk.eventIds[event];
    }
    return fields;
}

// The message names the setting but never its value, which may be a key.
[[noreturn]] void Refuse(const toml::source_region& place, std::string_view problem)
{
    // Reads like "settings.toml:12: there is no setting device.regin". The path is left empty if
    // the parser was given none.
    throw SettingsError(fmt::format("{}:{}: {}", place.path ? *place.path : "", place.begin.line, problem));
}

// One value of the file, to be read as the kind that its setting has.
struct Entry {
    // The full dotted name, as in the map and in messages.
    std::string name;
    // Refers into the parsed table, so an entry must not outlive it.
    const toml::node& node;

    // Throws if the check fails, so the code after a call can rely on the node's kind. The
    // operators below are the visitor's cases, one for each kind of field.
    void Expect(bool holds, std::string_view kind) const
    {
        if (!holds) {
            Refuse(node.source(), fmt::format("{} must be {}", name, kind));
        }
    }

    void operator()(bool* field) const
    {
        Expect(node.is_boolean(), "true or false");
        *field = node.ref<bool>();
    }

    void operator()(float* field) const
    {
        // Whole numbers count as well: 5 and 2.5 are taken, 0 and -1 are refused.
        Expect(node.is_number() && node.value_or(0.f) > 0, "a number above 0");
        *field = node.value_or(0.f);
    }

    void operator()(std::string* field) const
    {
        Expect(node.is_string(), "a text in quotes");
        *field = node.ref<std::string>();
    }

    void operator()(std::vector<std::string>* field) const
    {
        // An empty array does not count as homogeneous, so it is refused, and a file cannot use
        // one to clear a list.
        Expect(node.is_array() && node.is_homogeneous(toml::node_type::string), "a list of one or more texts");
        // The list replaces the one from an earlier file; the two are not joined.
        field->clear();
        for (const toml::node& item : *node.as_array()) {
            field->push_back(item.ref<std::string>());
        }
    }

    // Serves both enumerations among the field kinds, Fault and AttributionEnvironment.
    template <NamedEnum E>
    void operator()(E* field) const
    {
        // A node that is not a text is parsed as an empty one, so it goes through the same check
        // as a misspelt name.
        const std::optional<E> value = ParseEnum<E>(node.value_or(std::string_view()));
        Expect(value && IsDefined(*value), fmt::format("one of \"{}\"", fmt::join(EnumValues<E>(), "\", \"")));
        *field = *value;
    }

    // Remote values are texts, however they are written.
    std::string AsRemoteValue() const
    {
        if (node.is_boolean()) {
            return fmt::to_string(node.ref<bool>());
        }
        if (node.is_number()) {
            // Whole numbers are written from the integer, not by way of a double, so large ones
            // keep all their digits: 5 becomes "5" and 2.5 becomes "2.5".
            return node.is_integer() ? fmt::to_string(node.ref<int64_t>()) : fmt::to_string(node.ref<double>());
        }
        // Dates, lists and nested tables end here and are refused.
        Expect(node.is_string(), "a text, a number, true or false");
        return node.ref<std::string>();
    }
};

// Calls itself for each nested table, with the prefix grown by the table's name. For AOS_BA under
// [sdk.ad_units] the prefix goes from "" to "sdk." to "sdk.ad_units.", and the entry is then found
// as "sdk.ad_units.AOS_BA".
void ReadTable(const toml::table& table, const std::string& prefix, const Fields& fields, Settings& settings)
{
    for (const auto& [key, node] : table) {
        const Entry entry{prefix + std::string(key.str()), node};
        if (prefix == RemotePrefix) {
            // Any key is accepted here, as remote values have no fixed list of names. A later file
            // replaces the value of the same key and leaves the others.
            settings.remote[std::string(key.str())] = entry.AsRemoteValue();
        } else if (const auto field = fields.find(entry.name); field != fields.end()) {
            // Known names are tried before tables, so a table written where a setting belongs is
            // refused for its kind.
            std::visit(entry, field->second);
        } else if (node.is_table()) {
            ReadTable(*node.as_table(), entry.name + ".", fields, settings);
        } else {
            // A misspelt name stops the loading instead of leaving the default in force unnoticed.
            Refuse(node.source(), "there is no setting " + entry.name);
        }
    }
}

void OverrideFromFile(Settings& settings, const fs::path& path)
{
    std::ifstream file(path);
    // Opening a directory as a stream can succeed, hence the second test. The error code keeps
    // that test from throwing an exception of its own, so the caller gets a SettingsError either
    // way.
    if (std::error_code ignored; !file || !fs::is_regular_file(path, ignored)) {
        throw SettingsError("There is no settings file at " + path.string());
    }
    std::ostringstream text;
    text << file.rdbuf();
    // The path goes along only to be named in messages; the text has already been read.
    settings.Override(text.str(), path);
}

} // namespace

// The settings in force for the run. Load does not touch them: it returns a separate object, which
// LocalServices::Start moves in here.
Settings& Settings::Get()
{
    return Engine::Get().Shared<Settings>();
}

// The shipped file must exist, and so must a file that the caller names. The player's file is
// optional, and is looked for only if no file is named, so at most two files are read.
Settings Settings::Load(const fs::path& file)
{
    Settings settings;
    OverrideFromFile(settings, Engine::Get().assets().PathOf(ShippedAddress));
    if (!file.empty()) {
        OverrideFromFile(settings, file);
    } else if (std::error_code ignored; fs::exists(PlayerFile(), ignored)) {
        OverrideFromFile(settings, PlayerFile());
    }
    return settings;
}

// An XDG_CONFIG_HOME that is set but empty counts as not set. Without HOME either, the path is
// relative to the working directory.
fs::path Settings::PlayerFile()
{
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
        return fs::path(config) / "fizz/settings.toml";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".config/fizz/settings.toml";
}

// Fields are written one by one, so a refused entry leaves those read before it changed. In Load
// this does not show, as the exception discards the whole object.
void Settings::Override(std::string_view toml, const std::string& fileName)
{
    try {
        // The whole text is parsed before the first field is written, so a syntax error changes
        // nothing.
        ReadTable(toml::parse(toml, std::string_view(fileName)), "", FieldsOf(*this), *this);
    } catch (const toml::parse_error& error) {
        // Turns the parser's exception into a SettingsError, so that a caller has one kind to
        // catch for a bad file.
        Refuse(error.source(), error.description());
    }
}

} // namespace fizz
