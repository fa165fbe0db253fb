#pragma once

#include "Platform/Local/AdScreen.h"
#include "Platform/Local/EmbeddedServer.h"
#include "Platform/Local/LocalAccounts.h"
#include "Platform/Local/LocalAds.h"
#include "Platform/Local/LocalCloud.h"
#include "Platform/Local/LocalDatabase.h"
#include "Platform/Local/LocalDevice.h"
#include "Platform/Local/LocalFunctions.h"
#include "Platform/Local/LocalMediation.h"
#include "Platform/Local/LocalNotifications.h"
#include "Platform/Local/LocalReports.h"
#include "Platform/Local/LocalVibration.h"

namespace fizz {

// A stand-in for every outside service, on this machine. They last as long as the engine.
class LocalServices {
public:
    // Makes these the run's settings, with the embedded server's address before every address that is only a path, and
    // installs the stand-ins. The engine needs a data folder. Without a launcher nothing is opened or shown on the
    // desktop.
    static LocalServices& Start(Settings settings, Launcher launch = {});
    static LocalServices& Get();

    explicit LocalServices(const Launcher& launch);

    LocalDatabase database;
    Journal journal{database};
    EmbeddedServer server;

    LocalDevice device;
    LocalNotifications notifications;
    LocalVibration vibration;

    LocalCloud cloud;
    LocalRemoteConfiguration remoteConfiguration{database};
    LocalAccounts accounts{database};
    LocalSignIn signIn;
    LocalFunctions functions{database, accounts, server.BearerKey()};

    LocalAnalytics analytics{journal};
    LocalCrashReports crashReports{journal};
    LocalAttribution attribution{journal};
    LocalSocial social{journal};

    AdScreen adScreen;
    LocalAdConsent adConsent;
    LocalAdNetwork adNetwork{adScreen, journal};
    LocalMediation mediation{adNetwork};

private:
    std::vector<EmbeddedServer::Route> Routes();
    void CompleteAddresses(Settings& settings) const;
};

} // namespace fizz
