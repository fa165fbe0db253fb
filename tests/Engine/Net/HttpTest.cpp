/*
 * Sends requests from HttpClient to a small server that runs on a thread of its own, and checks
 * answers, kinds of failure and timeouts. In lockstep, as in most tests here, an answer is there
 * after the next step. In the free-running case the steps go on while the server hangs.
 */
#include "Engine/Net/Http.h"

#include "Support/EngineTest.h"

#include <httplib.h>

#include <future>

namespace fizz {
namespace {

class HttpTest : public test::EngineTest {
protected:
    explicit HttpTest(EngineOptions options = {}) : EngineTest(std::move(options))
    {
        _server.Get("/hello", [](const auto&, auto& answer) { answer.set_content("hello", "text/plain"); });
        // Blocks the handler until the fixture is taken down, so the client never gets an answer
        // from it.
        _server.Get("/hang", [this](const auto&, auto&) { _end.wait(); });
        _server.Post("/echo/(.*)", [](const httplib::Request& request, httplib::Response& answer) {
            const std::string key = request.get_header_value("Authorization");
            answer.set_content(request.matches[1].str() + "|" + key + "|" + request.body, "text/plain");
        });
        url = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        _listener = std::jthread([this] { _server.listen_after_bind(); });
        // The listener starts on another thread; requests wait until the server is up.
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
    }

    // Handlers that hang are released first, since the server cannot finish while one still waits.
    // The listener is declared last and therefore joined first, while the server still exists.
    ~HttpTest() override
    {
        _ending.set_value();
        _server.stop();
    }

    HttpResponse AnswerInOneStep(HttpRequest request)
    {
        const HttpCall call = HttpClient::Instance().Send(std::move(request));
        EXPECT_FALSE(call.IsDone());
        Step();
        return call.Response();
    }

    void ExpectTimeOutAfterTwoSeconds(std::string address)
    {
        std::vector<HttpResult> results;
        // Game time stands still, so the timeout can only be met by time that ignores the scale.
        engine.clock().timeScale = 0;
        HttpClient::Instance().Send({.url = std::move(address), .timeout = 2},
                                    [&](const HttpResponse& response) { results.push_back(response.result); });
        StepFor(1.9f);
        EXPECT_TRUE(results.empty());
        StepFor(1);
        // Exactly one result: the completion must not run a second time.
        EXPECT_THAT(results, testing::ElementsAre(HttpResult::ConnectionError));
    }

    std::string url;

private:
    std::promise<void> _ending;
    std::shared_future<void> _end = _ending.get_future();
    httplib::Server _server;
    std::jthread _listener;
};

TEST_F(HttpTest, ADrivenRunHasEveryAnswerInTheNextStep)
{
    EXPECT_EQ(AnswerInOneStep({.url = url + "/hello"}).body, "hello");

    const HttpResponse head = AnswerInOneStep({.method = HttpMethod::Head, .url = url + "/hello"});
    EXPECT_TRUE(head.IsSuccess());
    EXPECT_EQ(head.body, "");

    // The key holds a slash, a space, a question mark and a letter outside ASCII. Unescaped, the
    // question mark would begin a query and cut the path short.
    const HttpResponse echo = AnswerInOneStep({.method = HttpMethod::Post,
                                               .url = url + "/echo/" + HttpClient::Escape("../a b?é"),
                                               .headers = {{"Authorization", "Bearer key"}},
                                               .body = "{}"});
    EXPECT_EQ(echo.body, "../a b?é|Bearer key|{}");
}

TEST_F(HttpTest, TellsFailuresApart)
{
    // The server answers this path with an error status; the two below get no answer at all, which
    // counts as a failed connection.
    EXPECT_EQ(AnswerInOneStep({.url = url + "/nothing"}).result, HttpResult::HttpError);
    EXPECT_EQ(AnswerInOneStep({.url = "http://127.0.0.1:1/"}).result, HttpResult::ConnectionError);
    EXPECT_EQ(AnswerInOneStep({.url = "file:///etc/passwd"}).result, HttpResult::ConnectionError);
}

TEST_F(HttpTest, ASilencedAddressTimesOutInRealTime)
{
    // Goes by the beginning of the address, so "/hel" also covers "/hello", which the server would
    // otherwise answer.
    HttpClient::Instance().Silence(url + "/hel");
    ExpectTimeOutAfterTwoSeconds(url + "/hello");
}

struct FreeRunningHttpTest : HttpTest {
    // Without lockstep a step does not wait for the answer, so time can pass while the request is
    // still open.
    FreeRunningHttpTest() : HttpTest({.isLockstep = false}) {}
};

TEST_F(FreeRunningHttpTest, AHangingServerHoldsUpNoStep)
{
    ExpectTimeOutAfterTwoSeconds(url + "/hang");
}

} // namespace
} // namespace fizz
