#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>

#include "TempWritableFolder.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/Ref.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"

namespace {

using namespace std::chrono_literals;
using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

constexpr const char* kCookieValue = "s3ss10n-value";

// Counts its own destruction, to see how long a request keeps its user data.
class Tracked : public engine::Ref {
public:
    explicit Tracked(bool* freed) : m_freed(freed) {}
    ~Tracked() override { *m_freed = true; }

private:
    bool* m_freed;
};

// What a callback saw, filled on the main thread.
struct Seen {
    int calls = 0;
    bool onMainThread = false;
    bool succeeded = false;
    long code = 0;
    std::string body;
    std::string error;
    std::string tag;
    bool userDataAlive = false;
};

// A loopback server on an OS-picked port, plus the client's per-test set-up.
class HttpClientTest : public TempWritableFolder {
protected:
    void SetUp() override {
        TempWritableFolder::SetUp();
        engine::Log::startCapture();
        m_server.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_received = req.body;
            res.set_content(req.body, "application/octet-stream");
        });
        m_server.Get("/login", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Set-Cookie", std::string("session=") + kCookieValue + "; Path=/");
            res.set_content("ok", "text/plain");
        });
        m_server.Get("/whoami", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Cookie"), "text/plain");
        });
        m_server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            ++m_slowArrived;
            for (int i = 0; i < 500 && !m_release; ++i) {
                std::this_thread::sleep_for(10ms);
            }
            res.set_content("late", "text/plain");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(m_port, 0);
        m_listener = std::thread([this] { m_server.listen_after_bind(); });
        // A stop that comes before the listening loop starts is lost, so wait for it.
        for (int i = 0; i < 500 && !m_server.is_running(); ++i) {
            std::this_thread::sleep_for(10ms);
        }
        m_mainThread = std::this_thread::get_id();
    }

    void TearDown() override {
        HttpClient::destroyInstance();
        m_release = true;
        m_server.stop();
        m_listener.join();
        engine::MainThreadQueue::instance().drain();
        TempWritableFolder::TearDown();
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }

    // A request whose callback fills `seen`; the caller owns the one reference.
    HttpRequest* makeRequest(const std::string& address, Seen* seen) {
        auto* request = new HttpRequest();
        request->setUrl(address);
        request->setResponseCallback([this, seen](HttpResponse* response) {
            ++seen->calls;
            seen->onMainThread = std::this_thread::get_id() == m_mainThread;
            seen->succeeded = response->isSucceed();
            seen->code = response->getResponseCode();
            seen->body.assign(response->getResponseData().begin(),
                              response->getResponseData().end());
            seen->error = response->getErrorBuffer();
            seen->tag = response->getHttpRequest()->getTag();
            seen->userDataAlive = response->getHttpRequest()->getUserData() != nullptr;
        });
        return request;
    }

    // Sends a GET to `address` and runs frames until its callback has run; what it saw.
    Seen fetch(const std::string& address) {
        Seen seen;
        HttpRequest* request = makeRequest(address, &seen);
        HttpClient::instance().send(request);
        request->release();
        EXPECT_TRUE(runFramesUntil([&] { return seen.calls > 0; }));
        return seen;
    }

    // Drains the main-thread queue, as the director does each frame, until `done` holds.
    template <typename Done>
    static bool runFramesUntil(Done done) {
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            engine::MainThreadQueue::instance().drain();
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }

    std::string received() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_received;
    }

    std::atomic<bool> m_release{false};
    // How many requests for "/slow" have reached the server.
    std::atomic<int> m_slowArrived{0};

private:
    httplib::Server m_server;
    std::thread m_listener;
    int m_port = 0;
    std::thread::id m_mainThread;
    std::mutex m_mutex;
    std::string m_received;
};

TEST_F(HttpClientTest, PostsTheBodyUnchangedAndAnswersOnTheMainThreadAfterSend) {
    static const char kBody[] = "name=a&pwd=hunter2\0\x01\xff\r\n";
    const std::string body(kBody, sizeof(kBody) - 1);
    bool userDataFreed = false;
    Seen seen;
    HttpRequest* request = makeRequest(url("/echo?token=abc"), &seen);
    request->setRequestType(HttpRequest::Type::POST);
    request->setRequestData(body.data(), body.size());
    request->setTag("登录");
    auto* userData = new Tracked(&userDataFreed);
    request->setUserData(userData);
    userData->release();

    HttpClient::instance().send(request);
    request->release();
    EXPECT_EQ(seen.calls, 0);
    EXPECT_FALSE(userDataFreed);

    ASSERT_TRUE(runFramesUntil([&] { return seen.calls > 0; }));
    EXPECT_EQ(seen.calls, 1);
    EXPECT_TRUE(seen.onMainThread);
    EXPECT_TRUE(seen.succeeded);
    EXPECT_EQ(seen.code, 200);
    EXPECT_EQ(received(), body);
    EXPECT_EQ(seen.body, body);
    EXPECT_EQ(seen.tag, "登录");
    EXPECT_TRUE(seen.userDataAlive);
    EXPECT_TRUE(userDataFreed) << "the request and its user data go once answered";

    EXPECT_TRUE(engine::Log::capturedContains("POST /echo -> 200"));
    EXPECT_FALSE(engine::Log::capturedContains("hunter2"));
    EXPECT_FALSE(engine::Log::capturedContains("token"));
}

TEST_F(HttpClientTest, AnAnswerWaitsForTheMainThreadAndNeverRunsInsideSend) {
    auto& queue = engine::MainThreadQueue::instance();
    Seen first;
    HttpRequest* request = makeRequest(url("/whoami"), &first);
    HttpClient::instance().send(request);
    request->release();
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (queue.pending() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(2ms);
    }
    ASSERT_EQ(queue.pending(), 1u);

    Seen second;
    HttpRequest* next = makeRequest(url("/whoami"), &second);
    HttpClient::instance().send(next);
    next->release();
    EXPECT_EQ(first.calls, 0) << "a waiting answer does not run inside a later send";
    ASSERT_TRUE(runFramesUntil([&] { return first.calls > 0 && second.calls > 0; }));
}

TEST_F(HttpClientTest, ACookieIsSentWithLaterRequestsAndAfterTheClientIsMadeAnew) {
    EXPECT_EQ(fetch(url("/whoami")).body, "");
    EXPECT_TRUE(fetch(url("/login")).succeeded);
    EXPECT_EQ(fetch(url("/whoami")).body, std::string("session=") + kCookieValue);

    HttpClient::destroyInstance();
    EXPECT_EQ(fetch(url("/whoami")).body, std::string("session=") + kCookieValue);

    struct stat info {};
    ASSERT_EQ(::stat(HttpClient::getCookieFilename().c_str(), &info), 0);
    EXPECT_EQ(HttpClient::getCookieFilename(), folder() + "cookie.txt");
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(engine::Log::capturedContains(kCookieValue));
}

TEST_F(HttpClientTest, ARefusedConnectionIsAFailureOnTheMainThread) {
    // A bound socket that does not listen refuses connections, and no one else can take its port.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);

    Seen seen = fetch("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/x");
    ::close(fd);
    EXPECT_FALSE(seen.succeeded);
    EXPECT_TRUE(seen.onMainThread);
    EXPECT_EQ(seen.code, 0);
    EXPECT_FALSE(seen.error.empty());
}

TEST_F(HttpClientTest, ATimeOutIsAFailureOnTheMainThread) {
    HttpClient::instance().setTotalTimeout(300ms);
    Seen seen = fetch(url("/slow"));
    EXPECT_FALSE(seen.succeeded);
    EXPECT_TRUE(seen.onMainThread);
    EXPECT_NE(seen.error.find("imed out"), std::string::npos) << seen.error;
}

// While one exchange waits for a stalled server, a later request goes out at once and its answer
// comes back; the stalled one still ends with its own answer.
TEST_F(HttpClientTest, ALaterRequestIsAnsweredWhileAnEarlierOneIsStalled) {
    Seen stalled;
    Seen later;
    HttpRequest* slow = makeRequest(url("/slow"), &stalled);
    HttpClient::instance().send(slow);
    slow->release();
    ASSERT_TRUE(runFramesUntil([&] { return m_slowArrived > 0; }));

    HttpRequest* quick = makeRequest(url("/echo"), &later);
    quick->setRequestType(HttpRequest::Type::POST);
    quick->setRequestData("b", 1);
    HttpClient::instance().send(quick);
    quick->release();
    ASSERT_TRUE(runFramesUntil([&] { return later.calls > 0; }));
    EXPECT_TRUE(later.succeeded);
    EXPECT_EQ(later.body, "b");
    EXPECT_EQ(stalled.calls, 0);

    m_release = true;
    ASSERT_TRUE(runFramesUntil([&] { return stalled.calls > 0; }));
    EXPECT_TRUE(stalled.succeeded);
    EXPECT_EQ(stalled.body, "late");
    EXPECT_EQ(later.calls, 1);
}

// Cookies are one store for exchanges that run side by side: one set while another exchange is
// under way goes with the requests after it, and the file keeps it.
TEST_F(HttpClientTest, ACookieSetBesideAStalledExchangeIsSentAndKept) {
    Seen stalled;
    HttpRequest* slow = makeRequest(url("/slow"), &stalled);
    HttpClient::instance().send(slow);
    slow->release();
    ASSERT_TRUE(runFramesUntil([&] { return m_slowArrived > 0; }));

    EXPECT_TRUE(fetch(url("/login")).succeeded);
    EXPECT_EQ(fetch(url("/whoami")).body, std::string("session=") + kCookieValue);
    m_release = true;
    ASSERT_TRUE(runFramesUntil([&] { return stalled.calls > 0; }));

    HttpClient::destroyInstance();
    EXPECT_EQ(fetch(url("/whoami")).body, std::string("session=") + kCookieValue);
}

TEST_F(HttpClientTest, ShutdownCutsEveryExchangeShortAndFreesTheRequests) {
    Seen first;
    Seen second;
    bool firstFreed = false;
    bool secondFreed = false;
    int sent = 0;
    for (auto [seen, freed] : {std::pair{&first, &firstFreed}, std::pair{&second, &secondFreed}}) {
        HttpRequest* request = makeRequest(url("/slow"), seen);
        auto* userData = new Tracked(freed);
        request->setUserData(userData);
        userData->release();
        HttpClient::instance().send(request);
        request->release();
        // Into the stall one after the other: two requests routed by the test server at the same
        // moment make ThreadSanitizer flag that server's own library, which is not under test.
        ++sent;
        ASSERT_TRUE(runFramesUntil([&] { return m_slowArrived == sent; }));
    }

    HttpClient::destroyInstance();
    ASSERT_TRUE(runFramesUntil([&] { return first.calls > 0 && second.calls > 0; }));
    // Not waited out: the server would have answered "late" after its stall.
    EXPECT_FALSE(first.succeeded);
    EXPECT_FALSE(second.succeeded);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_TRUE(firstFreed);
    EXPECT_TRUE(secondFreed);
}

}  // namespace
