#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class HttpRequest;

// Runs HTTP exchanges on a worker thread (libcurl), all at the same time: a request is sent at
// once, whatever earlier ones still wait for. Each response goes to its request's callback on the
// main thread, at a later drain of the MainThreadQueue, never inside send(). All exchanges share
// one cookie store, read from "cookie.txt" in the writable folder by the first exchange and,
// whenever an exchange changed it, written back whole (readable by the owner only) by replacing
// the file, so it is kept across runs and across a kill at any moment. A reply's body is kept up
// to kMaxReplyBytes; a longer one ends as a failure. https checks certificates. Nothing of a
// request's body, query or cookies is logged. Call from the main thread.
class HttpClient {
public:
    // The longest reply body a request takes: far above any account-server reply.
    static constexpr size_t kMaxReplyBytes = size_t{1} << 20;

    // The one client of the process, made on first use; it is shut down at process exit.
    static HttpClient& instance();
    // Shuts the client down and drops it; the next instance() makes a new one.
    static void destroyInstance();

    // Hands `request` (retained until its callback has run) to the worker thread, which starts
    // its exchange at once.
    void send(HttpRequest* request);
    // Sets the longest wait for a connection (default 10 s); used by requests sent afterwards.
    void setConnectTimeout(std::chrono::milliseconds timeout) { m_connectTimeout = timeout; }
    // The longest wait for a connection.
    std::chrono::milliseconds getConnectTimeout() const { return m_connectTimeout; }
    // Sets the longest time a whole exchange may take (default 30 s); used by requests sent
    // afterwards.
    void setTotalTimeout(std::chrono::milliseconds timeout) { m_totalTimeout = timeout; }
    // The longest time a whole exchange may take.
    std::chrono::milliseconds getTotalTimeout() const { return m_totalTimeout; }
    // Stops and joins the worker: every exchange under way is cut short and reaches its
    // callback as a failure; requests the worker has not yet taken are dropped without a
    // callback. Later sends are refused.
    void shutdown();
    // The cookie file's full path in the current writable folder.
    static std::string getCookieFilename();

    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    struct Job;
    class Exchanges;

    HttpClient();
    // The worker thread's loop: starts the jobs sent, drives every exchange under way and
    // delivers those that end, until shutdown.
    void run();

    std::chrono::milliseconds m_connectTimeout{10000};
    std::chrono::milliseconds m_totalTimeout{30000};
    std::mutex m_mutex;
    std::deque<std::unique_ptr<Job>> m_jobs;  // sent, not yet taken by the worker
    std::atomic<bool> m_stopping{false};
    // The exchanges under way; the worker alone drives them, send() and shutdown() only wake it.
    std::unique_ptr<Exchanges> m_exchanges;
    std::thread m_worker;
};

}  // namespace engine
