#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class HttpRequest;

// Sends HTTP requests one after another on a worker thread (libcurl) and hands each response to
// its request's callback on the main thread, at a later drain of the MainThreadQueue, never
// inside send(). All requests share one cookie file, "cookie.txt" in the writable folder, which
// is written after every request and so is kept across runs. https checks certificates.
// Nothing of a request's body, query or cookies is logged. Call from the main thread.
class HttpClient {
public:
    // The one client of the process, made on first use; it is shut down at process exit.
    static HttpClient& instance();
    // Shuts the client down and drops it; the next instance() makes a new one.
    static void destroyInstance();

    // Queues `request` (retained until its callback has run) for the worker thread.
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
    // Stops and joins the worker: the exchange under way is cut short and reaches its callback
    // as a failure; requests not yet started are dropped without a callback. Later sends are
    // refused.
    void shutdown();
    // The cookie file's full path in the current writable folder.
    static std::string getCookieFilename();

    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    struct Job;

    HttpClient();
    // The worker thread's loop: takes jobs until shutdown.
    void run();

    std::chrono::milliseconds m_connectTimeout{10000};
    std::chrono::milliseconds m_totalTimeout{30000};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::unique_ptr<Job>> m_jobs;
    std::atomic<bool> m_stopping{false};
    std::thread m_worker;
};

}  // namespace engine
