/*
 * Builds the local services as one object in the engine's shared storage, starts the embedded
 * server with its routes, and installs each service as the provider of its interface. Start must
 * come before Get, and it stores the settings first because the constructor completes their
 * addresses in place.
 */
#include "Platform/Local/LocalServices.h"

#include "Platform/Local/Answering.h"
#include "Platform/Local/LocalCoupons.h"

namespace fizz {
namespace {

constexpr const char* Terms = "Fizz\n\n"
                              "This game runs on your computer alone. Your progress, your account and its reports are "
                              "kept in its data folder, and nothing is sent anywhere.\n";

// Empty until Start fills it, which lets the engine hold a place for an object that needs a
// launcher to be built.
std::optional<LocalServices>& Running()
{
    return Engine::Get().Shared<std::optional<LocalServices>>();
}

// Install is a static method that each provider inherits from its Service base, so calling it
// through the provider picks the slot of the right interface.
void Install(auto&... providers)
{
    (providers.Install(providers), ...);
}

// Keeps its own copy of the response and ignores the texts that the route passes in.
EmbeddedServer::Handler Always(EmbeddedServer::Response response)
{
    return [response](const std::vector<std::string>&) { return response; };
}

} // namespace

LocalServices& LocalServices::Start(Settings settings, Launcher launch)
{
    Settings::Get() = std::move(settings);
    // A second Start destroys the former services before it builds the new ones.
    return Running().emplace(launch ? launch : [](const std::vector<std::string>&) { return true; });
}

LocalServices& LocalServices::Get()
{
    // Throws if Start has not been called.
    return Running().value();
}

// Members are built in the order the class declares them, whatever the order here, so the database
// and journal must stay above the services that refer to them.
LocalServices::LocalServices(const Launcher& launch)
    : database(Engine::Get().store().Folder()), device(journal, launch), notifications(database, launch)
{
    server.Start(Routes());
    CompleteAddresses(Settings::Get());
    Install(device, notifications, vibration, cloud, remoteConfiguration, accounts, signIn, functions, analytics,
            crashReports, attribution, social, adConsent, adNetwork, mediation);
}

std::vector<EmbeddedServer::Route> LocalServices::Routes()
{
    // The region is read once, so the country reply stays the same for the life of the server.
    const Json country = Json::Object{{"result", 1}, {"country", device.Info().region}};
    std::vector<EmbeddedServer::Route> routes{
        {.path = "/ping", .pattern = "(/.*)?", .fault = Faults().ping, .handler = Always({})},
        {.path = "/country", .fault = Faults().country, .handler = Always({.body = country.ToString()})},
        {.path = "/terms", .handler = Always({.body = Terms, .contentType = "text/plain"})},
    };
    std::ranges::copy(CouponRoutes(database), std::back_inserter(routes));
    return routes;
}

void LocalServices::CompleteAddresses(Settings& settings) const
{
    const auto complete = [this](std::string& address) {
        // "/terms" gets the server's address in front, an empty setting becomes that address
        // alone, and a full address stays as it is.
        if (address.empty() || address.starts_with('/')) {
            address.insert(0, server.Address());
        }
    };
    complete(settings.server.countryUrl);
    complete(settings.server.couponUrl);
    complete(settings.sdk.termsUrl);
    complete(settings.sdk.koreanTermsUrl);
    std::ranges::for_each(settings.sdk.echoServers, complete);
}

} // namespace fizz
