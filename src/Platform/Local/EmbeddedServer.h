#pragma once

#include "Engine/Net/Http.h"
#include "Platform/Settings.h"

#include <thread>

namespace httplib {
class Server;
}

namespace fizz {

// The maker's server, on a free port of the loopback interface for as long as the game runs.
class EmbeddedServer {
public:
    struct Response {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
    };

    // Gets what the groups of its pattern matched, unescaped. It runs on one of the server's threads, where it must
    // touch nothing of the game's and must not log.
    using Handler = std::function<Response(const std::vector<std::string>& captures)>;

    struct Route {
        HttpMethod method = HttpMethod::Get; // Get also answers HEAD.
        std::string path;                    // How the path begins ...
        std::string pattern;                 // ... and a regular expression for the rest of it.
        bool needsKey = false;
        Fault fault = Fault::none;
        Handler handler;
    };

    // Throws when there is no port to be had.
    EmbeddedServer();
    ~EmbeddedServer();

    // Once, with all of its routes.
    void Start(const std::vector<Route>& routes);

    // "http://127.0.0.1:port".
    const std::string& Address() const { return _address; }

    // Made afresh for each run, and kept in memory only.
    const std::string& BearerKey() const { return _bearerKey; }

private:
    void Add(const Route& route);

    std::unique_ptr<httplib::Server> _server;
    std::string _address;
    std::string _bearerKey;
    std::jthread _listener;
};

} // namespace fizz
