/*
 * Runs an HTTP server inside the process. The constructor binds a port and draws the key, so both
 * can be read before Start; Start then registers the routes and hands the listening to a thread of
 * its own. A request passes through Respond, which looks at the route's fault first, then at the
 * key, then calls the handler.
 */
#include "Platform/Local/EmbeddedServer.h"

#include "Platform/Local/Answering.h"

#include <httplib.h>

#include <random>

namespace fizz {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr size_t WorkerCount = 2;
constexpr size_t MaxRequestBytes = 64 << 10;

// Not from the run's seed, which is no secret.
std::string FreshKey()
{
    std::random_device source;
    // Four draws of 32 bits, each padded to eight digits, so the key is 32 hexadecimal digits
    // long.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

EmbeddedServer::Response Respond(const EmbeddedServer::Route& route, const httplib::Request& request,
                                 const std::string& bearerKey)
{
    if (route.fault == Fault::fail) {
        return {.status = 503};
    }
    if (route.fault == Fault::nonsense) {
        return {.body = Nonsense};
    }
    if (route.needsKey && request.get_header_value("Authorization") != "Bearer " + bearerKey) {
        return {.status = 401};
    }
    // The first match is the whole path and is skipped, so captures[0] is the pattern's first
    // group.
    return route.handler({std::next(request.matches.begin()), request.matches.end()});
}

} // namespace

EmbeddedServer::EmbeddedServer() : _server(std::make_unique<httplib::Server>()), _bearerKey(FreshKey())
{
    _server->new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };
    _server->set_socket_options([](socket_t) {}); // The default would let another program share the port.
    _server->set_tcp_nodelay(true);
    // One request per connection, so that an idle client does not hold one of the two workers.
    _server->set_keep_alive_max_count(1);
    _server->set_keep_alive_timeout(1);
    _server->set_payload_max_length(MaxRequestBytes);

    const int port = _server->bind_to_any_port(Loopback);
    if (port < 0) {
        throw std::runtime_error("The game's own server cannot listen on the loopback interface");
    }
    _address = fmt::format("http://{}:{}", Loopback, port);
}

EmbeddedServer::~EmbeddedServer()
{
    // Makes listen_after_bind return; without it the join in _listener's destructor would wait
    // forever.
    _server->stop();
}

void EmbeddedServer::Start(const std::vector<Route>& routes)
{
    for (const Route& route : routes) {
        Add(route);
    }

    // A server that is not running yet would not hear its stop.
    const auto hasEnded = std::make_shared<std::atomic_bool>();
    _listener = std::jthread([this, hasEnded] {
        _server->listen_after_bind();
        *hasEnded = true;
    });
    // hasEnded covers a listener that gives up at once, which would otherwise leave this loop
    // spinning.
    while (!_server->is_running() && !*hasEnded) {
        std::this_thread::yield();
    }
}

void EmbeddedServer::Add(const Route& route)
{
    // A hanging route is not registered at all; its address goes to the HttpClient instead.
    if (route.fault == Fault::hang) {
        return HttpClient::Instance().Silence(_address + route.path);
    }
    const httplib::Server::Handler serve = [this, route](const httplib::Request& request, httplib::Response& out) {
        const Response response = Respond(route, request, _bearerKey);
        out.status = response.status;
        out.set_content(response.body, response.contentType);
    };
    if (route.method == HttpMethod::Post) {
        _server->Post(route.path + route.pattern, serve);
    } else {
        _server->Get(route.path + route.pattern, serve);
    }
}

} // namespace fizz
