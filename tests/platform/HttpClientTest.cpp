#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "TempWritableFolder.h"
#include "engine/base/FileUtils.h"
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
// Every "/rotate" reply sets this many cookies, each to that reply's serial number.
constexpr int kRotatedCookies = 24;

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
        m_server.Get("/rotate", [this](const httplib::Request&, httplib::Response& res) {
            const std::string serial = std::to_string(++m_rotations);
            for (int i = 0; i < kRotatedCookies; ++i) {
                res.set_header("Set-Cookie", "c" + std::to_string(i) + "=" + serial + "; Path=/");
            }
            res.set_content("ok", "text/plain");
        });
        // A body of n bytes, with its length announced.
        m_server.Get("/sized", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.get_param_value("n")), 'x'),
                            "application/octet-stream");
        });
        // A body of n bytes in chunks, its length not announced; without n, an endless one.
        m_server.Get("/chunked", [this](const httplib::Request& req, httplib::Response& res) {
            const size_t length =
                req.has_param("n") ? std::stoul(req.get_param_value("n")) : SIZE_MAX;
            res.set_chunked_content_provider(
                "application/octet-stream", [this, length](size_t, httplib::DataSink& sink) {
                    const std::string piece(64 * 1024, 'x');
                    for (size_t sent = 0; sent < length;) {
                        const size_t count = std::min(piece.size(), length - sent);
                        if (m_release || !sink.write(piece.data(), count)) {
                            return false;
                        }
                        sent += count;
                    }
                    sink.done();
                    return true;
                });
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
        EXPECT_TRUE(runFramesUntil([&] { return seen.calls > 0; }));
        // An answer after the wait gave up must not reach the `seen` returned here.
        request->setResponseCallback(nullptr);
        request->release();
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
    // How many "/rotate" replies the server has made.
    std::atomic<int> m_rotations{0};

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

// Replies up to the cap arrive whole; a longer one, whether its length is announced or it
// streams without end, ends as a failure at once instead of filling memory until the total
// time-out.
TEST_F(HttpClientTest, AReplyBodyLongerThanTheCapEndsTheTransferAsAFailure) {
    constexpr size_t kCap = HttpClient::kMaxReplyBytes;
    static_assert(kCap == 1024 * 1024, "no account-server reply comes near a megabyte");
    struct Case {
        std::string path;
        size_t length;  // what the server sends
        bool whole;
    };
    const Case cases[] = {
        {"/sized?n=" + std::to_string(kCap - 1), kCap - 1, true},
        {"/sized?n=" + std::to_string(kCap), kCap, true},
        {"/sized?n=" + std::to_string(kCap + 1), kCap + 1, false},
        {"/chunked?n=" + std::to_string(kCap - 1), kCap - 1, true},
        {"/chunked?n=" + std::to_string(kCap), kCap, true},
        {"/chunked?n=" + std::to_string(kCap + 1), kCap + 1, false},
        {"/chunked", SIZE_MAX, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Seen seen = fetch(url(c.path));
        ASSERT_EQ(seen.calls, 1);
        EXPECT_EQ(seen.succeeded, c.whole) << seen.error;
        if (c.whole) {
            EXPECT_EQ(seen.body, std::string(c.length, 'x'));
        } else {
            EXPECT_NE(seen.error.find("longer than 1048576 bytes"), std::string::npos)
                << seen.error;
        }
    }
    EXPECT_TRUE(fetch(url("/login")).succeeded) << "the client serves the next request";
}

// What the rotated cookies of a cookie file say: "whole" when every one is there, all with the
// same serial number; otherwise what is wrong.
std::string rotatedCookiesIn(const std::string& jar) {
    std::map<std::string, std::string> values;
    std::istringstream lines(jar);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');) {
            fields.push_back(cell);
        }
        if (fields.size() == 7) {
            values[fields[5]] = fields[6];
        }
    }
    std::set<std::string> serials;
    for (int i = 0; i < kRotatedCookies; ++i) {
        auto found = values.find("c" + std::to_string(i));
        if (found == values.end()) {
            return std::to_string(values.size()) + " of the cookies in " +
                   std::to_string(jar.size()) + " bytes";
        }
        serials.insert(found->second);
    }
    return serials.size() == 1 ? "whole" : "cookies of different replies";
}

// Starts the exchange loop against `address` with `folder` as its writable folder; answers its
// process once it has had its first answer, -1 when it could not start.
pid_t startExchangeLoop(const std::string& folder, const std::string& address) {
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) {
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ready[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = QOR_HTTP_EXCHANGE_LOOP;
    std::string folderArg = folder;
    std::string addressArg = address;
    char* argv[] = {program.data(), folderArg.data(), addressArg.data(), nullptr};
    pid_t child = -1;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    char byte = 0;
    const bool started = spawned == 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    if (spawned == 0 && !started) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    return started ? child : -1;
}

// A program exchanging request after request, each reply changing every cookie, is killed at
// random moments: the cookie file it leaves always holds one reply's cookies, whole, no other
// file piles up in the folder, and a new run sends the cookies the file holds.
TEST_F(HttpClientTest, AKillAtAnyMomentLeavesTheCookieFileWhole) {
    const int kKills = 300;
    // A few exchanges here fill the file and set how long a loop may run before its kill, so
    // that the kills fall all over its exchanges.
    const int timedExchanges = 5;
    const auto before = std::chrono::steady_clock::now();
    for (int i = 0; i < timedExchanges; ++i) {
        ASSERT_TRUE(fetch(url("/rotate")).succeeded);
    }
    const auto longestRun = std::chrono::duration_cast<std::chrono::microseconds>(
        (std::chrono::steady_clock::now() - before) * 3 / timedExchanges);
    HttpClient::destroyInstance();
    const std::string cookieFile = folder() + "cookie.txt";
    ASSERT_EQ(rotatedCookiesIn(engine::FileUtils::instance().getStringFromFile(cookieFile)),
              "whole");

    std::mt19937 pick(std::random_device{}());
    std::uniform_int_distribution<long> runFor(0, longestRun.count());
    std::map<std::string, int> outcomes;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t loop = startExchangeLoop(folder(), url("/rotate"));
        ASSERT_GT(loop, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(runFor(pick)));
        ASSERT_EQ(::kill(loop, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(loop, &status, 0), loop);
        ASSERT_TRUE(WIFSIGNALED(status));
        ++outcomes[rotatedCookiesIn(engine::FileUtils::instance().getStringFromFile(cookieFile))];
    }
    std::string summary;
    for (const auto& [outcome, count] : outcomes) {
        summary += "\n  " + std::to_string(count) + " x " + outcome;
    }
    EXPECT_EQ(outcomes["whole"], kKills) << summary;

    std::string strays;
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
        const std::string name = entry.path().filename().string();
        if (name != "cookie.txt" && name != "cookie.txt.tmp") {
            strays += " " + name;
        }
    }
    EXPECT_EQ(strays, "") << "files left beside the cookie file";

    const std::string sent = fetch(url("/whoami")).body;
    EXPECT_EQ(std::count(sent.begin(), sent.end(), '='), kRotatedCookies) << sent;
}

}  // namespace
