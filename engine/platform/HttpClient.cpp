#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <map>
#include <utility>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"

namespace engine {
namespace {

constexpr const char* kCookieFileName = "cookie.txt";

// What the worker needs of a request, copied on the main thread at send(): the worker never
// touches the request object itself, whose reference count is not thread-safe.
struct Transfer {
    std::string url;
    bool post = false;
    std::vector<char> body;
    std::string cookieFile;
    long connectTimeoutMs = 0;
    long totalTimeoutMs = 0;
};

struct Outcome {
    bool succeeded = false;
    long code = 0;
    std::vector<char> data;
    std::string error;
    bool tooLarge = false;  // the body outgrew HttpClient::kMaxReplyBytes
};

// A sent request's reference, held until its callback has run. Dropping it unrun (shutdown, a
// cleared main-thread queue) still gives the reference back. Made and dropped on the main thread.
using HeldRequest = RefPtr<HttpRequest>;

// The address's path, without scheme, host, query or fragment: all a log line may show.
std::string pathForLog(const std::string& url) {
    size_t start = url.find("://");
    start = url.find('/', start == std::string::npos ? 0 : start + 3);
    if (start == std::string::npos) {
        return "/";
    }
    size_t end = url.find_first_of("?#", start);
    return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Adds a chunk of the reply's body, up to HttpClient::kMaxReplyBytes; a longer reply, or a chunk
// that cannot be stored, ends the transfer as a write error. Nothing may be thrown through
// libcurl, which calls this.
size_t appendBody(char* data, size_t size, size_t count, void* target) {
    auto* outcome = static_cast<Outcome*>(target);
    const size_t length = size * count;
    if (length > HttpClient::kMaxReplyBytes - outcome->data.size()) {
        outcome->tooLarge = true;
        return 0;
    }
    try {
        outcome->data.insert(outcome->data.end(), data, data + length);
    } catch (...) {
        return 0;
    }
    return length;
}

// Hands `outcome` to the request's callback at the main thread's next drain.
void deliver(std::shared_ptr<HeldRequest> held, std::shared_ptr<Outcome> outcome) {
    MainThreadQueue::instance().post([held = std::move(held), outcome] {
        HttpRequest* request = held->get();
        auto* response = new HttpResponse(request);
        response->setSucceed(outcome->succeeded);
        response->setResponseCode(outcome->code);
        response->setResponseData(std::move(outcome->data));
        response->setErrorBuffer(outcome->error);
        // A copy, so the callback may replace the request's callback while it runs.
        HttpRequest::Callback callback = request->getResponseCallback();
        if (callback) {
            callback(response);
        }
        response->release();
    });
}

std::unique_ptr<HttpClient>& slot() {
    static std::unique_ptr<HttpClient> client;
    return client;
}

}  // namespace

struct HttpClient::Job {
    Transfer transfer;
    std::shared_ptr<HeldRequest> request;
};

// The exchanges under way, all driven by libcurl's multi interface on the worker thread. Their
// handles share one cookie store, so a cookie one exchange receives goes with every exchange
// after it. The store is read from the cookie file once and written back to it whole whenever an
// exchange has changed it, through the replace-file path, so that a kill at any moment leaves the
// old file or the new one. Everything here runs on the worker, except wakeUp().
class HttpClient::Exchanges {
public:
    Exchanges()
        : m_multi(curl_multi_init()), m_share(curl_share_init()), m_cookies(curl_easy_init()) {
        if (m_share != nullptr) {
            curl_share_setopt(m_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
            if (m_cookies != nullptr) {
                curl_easy_setopt(m_cookies, CURLOPT_SHARE, m_share);
            }
        }
    }

    ~Exchanges() {
        cutShort();
        curl_multi_cleanup(m_multi);
        curl_easy_cleanup(m_cookies);
        curl_share_cleanup(m_share);
    }

    Exchanges(const Exchanges&) = delete;
    Exchanges& operator=(const Exchanges&) = delete;

    // Starts the exchange of `job`; one that cannot start is delivered as a failure.
    void start(std::unique_ptr<Job> job) {
        auto exchange = std::make_unique<Exchange>();
        exchange->job = std::move(job);
        exchange->curl = curl_easy_init();
        if (m_multi == nullptr || m_share == nullptr || m_cookies == nullptr ||
            exchange->curl == nullptr) {
            exchange->outcome.error = "cannot start a transfer";
            finish(std::move(exchange), CURLE_FAILED_INIT);
            return;
        }
        loadCookies(exchange->job->transfer.cookieFile);
        configure(*exchange);
        if (curl_multi_add_handle(m_multi, exchange->curl) != CURLM_OK) {
            exchange->outcome.error = "cannot start a transfer";
            finish(std::move(exchange), CURLE_FAILED_INIT);
            return;
        }
        CURL* curl = exchange->curl;
        m_running.emplace(curl, std::move(exchange));
    }

    // Moves every exchange on as far as it can go now and delivers those that have ended.
    void perform() {
        if (m_multi == nullptr) {
            return;
        }
        int running = 0;
        curl_multi_perform(m_multi, &running);
        // A message's pointers die with its handle: read them all before ending any.
        std::vector<std::pair<CURL*, CURLcode>> ended;
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
            if (message->msg == CURLMSG_DONE) {
                ended.emplace_back(message->easy_handle, message->data.result);
            }
        }
        for (const auto& [curl, result] : ended) {
            auto found = m_running.find(curl);
            if (found == m_running.end()) {
                continue;
            }
            std::unique_ptr<Exchange> exchange = std::move(found->second);
            m_running.erase(found);
            finish(std::move(exchange), result);
        }
    }

    // Waits until an exchange can move on, wakeUp() is called, or `timeoutMs` has passed.
    void wait(int timeoutMs) {
        if (m_multi != nullptr) {
            curl_multi_poll(m_multi, nullptr, 0, timeoutMs, nullptr);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
        }
    }

    // Ends the current (or the next) wait at once. Safe from any thread.
    void wakeUp() {
        if (m_multi != nullptr) {
            curl_multi_wakeup(m_multi);
        }
    }

    // Ends every exchange under way; each is delivered as a failure.
    void cutShort() {
        std::map<CURL*, std::unique_ptr<Exchange>> running;
        running.swap(m_running);
        for (auto& entry : running) {
            entry.second->outcome.error = "cut short: the client shut down";
            finish(std::move(entry.second), CURLE_ABORTED_BY_CALLBACK);
        }
    }

private:
    // One exchange: its handle and what the transfer fills in.
    struct Exchange {
        std::unique_ptr<Job> job;
        CURL* curl = nullptr;
        curl_slist* headers = nullptr;
        char errorBuffer[CURL_ERROR_SIZE] = {0};
        Outcome outcome;
    };

    // Fills the shared store from the cookie file at `path` once (again only if the writable
    // folder changed): reading it for each exchange would put back cookies that an exchange
    // still under way has replaced but not yet written.
    void loadCookies(const std::string& path) {
        if (path == m_cookieFile) {
            return;
        }
        m_cookieFile = path;
        curl_easy_setopt(m_cookies, CURLOPT_COOKIEFILE, path.c_str());
        curl_easy_setopt(m_cookies, CURLOPT_COOKIELIST, "RELOAD");
        // What the file holds now, so that an exchange that changes nothing writes nothing.
        if (!readCookieJar(&m_savedCookies)) {
            m_savedCookies.clear();
        }
    }

    // The whole shared store as a Netscape cookie file, the format libcurl reads; false when
    // the store cannot be read.
    bool readCookieJar(std::string* jar) {
        curl_slist* cookies = nullptr;
        if (curl_easy_getinfo(m_cookies, CURLINFO_COOKIELIST, &cookies) != CURLE_OK) {
            return false;
        }
        *jar = "# Netscape HTTP Cookie File\n";
        for (const curl_slist* line = cookies; line != nullptr; line = line->next) {
            *jar += line->data;
            *jar += '\n';
        }
        curl_slist_free_all(cookies);
        return true;
    }

    // Replaces the cookie file (readable by the owner only) by the shared store when an
    // exchange has changed the store.
    void saveCookies() {
        std::string jar;
        if (m_cookieFile.empty() || !readCookieJar(&jar) || jar == m_savedCookies) {
            return;
        }
        if (FileUtils::replaceFile(m_cookieFile, jar, 0600)) {
            m_savedCookies = std::move(jar);
        } else {
            Log::format("http: cannot keep the cookies in %s", m_cookieFile.c_str());
        }
    }

    void configure(Exchange& exchange) {
        const Transfer& transfer = exchange.job->transfer;
        CURL* curl = exchange.curl;
        exchange.headers = curl_slist_append(nullptr, "Expect:");

        curl_easy_setopt(curl, CURLOPT_URL, transfer.url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, transfer.connectTimeoutMs);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, transfer.totalTimeoutMs);
        // The shared store is the cookie engine of every handle; an empty cookie file turns
        // the engine on without reading anything.
        curl_easy_setopt(curl, CURLOPT_SHARE, m_share);
        curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, exchange.headers);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, exchange.errorBuffer);
        // A reply that announces a longer body ends before any of it is read; appendBody stops
        // one that does not announce its length.
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(HttpClient::kMaxReplyBytes));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &exchange.outcome);
        if (transfer.post) {
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(transfer.body.size()));
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS,
                             transfer.body.empty() ? "" : transfer.body.data());
        }
    }

    // Ends `exchange` with `result`, logs it and hands it to the main thread.
    void finish(std::unique_ptr<Exchange> exchange, CURLcode result) {
        Outcome& outcome = exchange->outcome;
        const Transfer& transfer = exchange->job->transfer;
        if (exchange->curl != nullptr) {
            curl_easy_getinfo(exchange->curl, CURLINFO_RESPONSE_CODE, &outcome.code);
            if (m_multi != nullptr) {
                curl_multi_remove_handle(m_multi, exchange->curl);
            }
            curl_easy_cleanup(exchange->curl);
            // The next run reads the cookies this exchange received.
            saveCookies();
        }
        curl_slist_free_all(exchange->headers);

        if (!outcome.error.empty()) {
            // Set before the transfer ran: it never started, or it was cut short.
        } else if (outcome.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            outcome.error =
                "the reply is longer than " + std::to_string(HttpClient::kMaxReplyBytes) + " bytes";
        } else if (result != CURLE_OK) {
            outcome.error = exchange->errorBuffer[0] != '\0' ? exchange->errorBuffer
                                                             : curl_easy_strerror(result);
        } else if (outcome.code >= 400) {
            outcome.error = "HTTP status " + std::to_string(outcome.code);
        } else {
            outcome.succeeded = true;
        }
        const char* method = transfer.post ? "POST" : "GET";
        const std::string path = pathForLog(transfer.url);
        if (outcome.succeeded) {
            Log::format("http: %s %s -> %ld", method, path.c_str(), outcome.code);
        } else {
            Log::format("http: %s %s failed: %s", method, path.c_str(), outcome.error.c_str());
        }
        deliver(std::move(exchange->job->request), std::make_shared<Outcome>(std::move(outcome)));
    }

    CURLM* m_multi;
    CURLSH* m_share;
    // A handle that never transfers: it reads the cookie file into the shared store and the
    // store back out.
    CURL* m_cookies;
    std::map<CURL*, std::unique_ptr<Exchange>> m_running;
    // The cookie file read into the shared store; empty until the first exchange.
    std::string m_cookieFile;
    // The store as the cookie file last held it.
    std::string m_savedCookies;
};

HttpClient& HttpClient::instance() {
    std::unique_ptr<HttpClient>& client = slot();
    if (!client) {
        client.reset(new HttpClient());
    }
    return *client;
}

void HttpClient::destroyInstance() {
    slot().reset();
}

std::string HttpClient::getCookieFilename() {
    return FileUtils::instance().getWritablePath() + kCookieFileName;
}

HttpClient::HttpClient() {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK) {
        Log::format("http: cannot initialise libcurl (%s)", curl_easy_strerror(initialised));
    }
    m_exchanges = std::make_unique<Exchanges>();
    m_worker = std::thread(&HttpClient::run, this);
}

HttpClient::~HttpClient() {
    shutdown();
}

void HttpClient::send(HttpRequest* request) {
    if (request == nullptr) {
        return;
    }
    if (m_stopping) {
        Log::format("http: client shut down, %s not sent", pathForLog(request->getUrl()).c_str());
        return;
    }
    auto job = std::make_unique<Job>();
    job->transfer.url = request->getUrl();
    job->transfer.post = request->getRequestType() == HttpRequest::Type::POST;
    job->transfer.body = request->getRequestData();
    job->transfer.cookieFile = getCookieFilename();
    job->transfer.connectTimeoutMs = static_cast<long>(m_connectTimeout.count());
    job->transfer.totalTimeoutMs = static_cast<long>(m_totalTimeout.count());
    job->request = std::make_shared<HeldRequest>(request);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_exchanges->wakeUp();
}

void HttpClient::shutdown() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    if (m_worker.joinable()) {
        m_exchanges->wakeUp();
        m_worker.join();
    }
    m_jobs.clear();
}

void HttpClient::run() {
    // Bounds a wait when nothing wakes the worker (libcurl's own time-outs wake it sooner).
    const int kLongestWaitMs = 1000;
    for (;;) {
        std::deque<std::unique_ptr<Job>> jobs;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping) {
                break;
            }
            jobs.swap(m_jobs);
        }
        for (std::unique_ptr<Job>& job : jobs) {
            m_exchanges->start(std::move(job));
        }
        m_exchanges->perform();
        m_exchanges->wait(kLongestWaitMs);
    }
    m_exchanges->cutShort();
}

}  // namespace engine
