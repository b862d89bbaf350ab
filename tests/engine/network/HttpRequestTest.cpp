/*
 * Sends real requests to a small server on the local machine, which runs on its own thread with
 * one handler that echoes, one that redirects and one that hangs. Requests run in the background,
 * and the tests poll them until they are done.
 */
#include "engine/network/HttpRequest.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

namespace Engine {
namespace {

class Http : public testing::Test {
protected:
    void SetUp() override {
        using httplib::Request;
        using httplib::Response;
        server.Get("/echo", [](const Request& request, Response& reply) {
            // The length is given because the text holds a zero byte, at which a plain C string
            // would end.
            reply.set_content(std::string("a\0b ", 4) + request.get_header_value("Auth-Token"), "text/plain");
        });
        server.Get("/moved", [](const Request&, Response& reply) { reply.set_redirect("/echo"); });
        server.Get("/stalled", [this](const Request&, Response&) { released.wait(); });
        // Binding comes before the thread starts, so the free port that was picked is known here.
        address = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        serving = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }

    void TearDown() override {
        // Frees a handler stuck in /stalled first; otherwise the server could not finish and its
        // thread could not be joined.
        release.set_value();
        server.stop();
    }

    static HttpResponse Await(HttpRequest&& request) {
        while (!request.IsDone()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return request.Response();
    }

    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    httplib::Server server;
    std::string address;
    // Declared last so that it is destroyed first, joining the thread while the server and the
    // promise still exist.
    std::jthread serving;
};

TEST_F(Http, SendsHeadersAndReceivesBytes) {
    const HttpResponse response = Await(HttpRequest(address + "/echo", {{"Auth-Token", "secret"}}));
    EXPECT_TRUE(response.Succeeded()) << response.Error;
    EXPECT_EQ(response.Body, std::string("a\0b secret", 10));
}

TEST_F(Http, FollowsRedirectsOnlyWhenThereAreNoHeadersToLeak) {
    EXPECT_EQ(Await(HttpRequest(address + "/moved")).Status, 200);
    // With a header of its own the request stops at the redirect and hands back the 302, which
    // does not count as success.
    const HttpResponse response = Await(HttpRequest(address + "/moved", {{"Auth-Token", "secret"}}));
    EXPECT_EQ(response.Status, 302);
    EXPECT_FALSE(response.Succeeded());
}

TEST_F(Http, ReportsWhatItCannotOrMustNotFetch) {
    EXPECT_EQ(Await(HttpRequest(address + "/missing")).Error, "HTTP status 404");
    for (const char* url : {"", "http://127.0.0.1:1/", "file:///dev/null"}) {
        EXPECT_THAT(Await(HttpRequest(url)).Error, testing::Not(testing::AnyOf("", "HTTP status 0"))) << url;
    }
    // A line break in a value would start a second header, so such a request must not succeed.
    EXPECT_FALSE(Await(HttpRequest(address + "/echo", {{"A", "b\r\nAuth-Token: forged"}})).Succeeded());
}

TEST_F(Http, NeverWaitsForAStalledServer) {
    // Destroyed when the test body ends, while its handler still hangs until TearDown; a
    // destructor that waited for the answer would block here.
    HttpRequest cancelled(address + "/stalled");
    EXPECT_FALSE(cancelled.IsDone());
    EXPECT_THROW(cancelled.Response(), Error);
    EXPECT_THAT(Await(HttpRequest(address + "/stalled", {}, 0.05f)).Error, testing::HasSubstr("Timeout"));
}

}  // namespace
}  // namespace Engine
