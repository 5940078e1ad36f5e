#include "engine/platform/HttpClient.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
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
};

// A sent request's reference, held until its callback has run. Dropping it unrun (shutdown, a
// cleared main-thread queue) still gives the reference back. Made and dropped on the main thread.
class HeldRequest {
public:
    explicit HeldRequest(HttpRequest* request) : m_request(request) { m_request->retain(); }
    ~HeldRequest() { m_request->release(); }
    HeldRequest(const HeldRequest&) = delete;
    HeldRequest& operator=(const HeldRequest&) = delete;
    HttpRequest* get() const { return m_request; }

private:
    HttpRequest* m_request;
};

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

// Makes the cookie file readable by the owner only before curl first writes it; curl keeps the
// mode of an existing jar when it rewrites it.
void prepareCookieFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
}

size_t appendBody(char* data, size_t size, size_t count, void* target) {
    auto* body = static_cast<std::vector<char>*>(target);
    body->insert(body->end(), data, data + size * count);
    return size * count;
}

int abortWhenStopping(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

Outcome perform(const Transfer& transfer, const std::atomic<bool>& stopping) {
    Outcome outcome;
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        outcome.error = "cannot start a transfer";
        return outcome;
    }
    prepareCookieFile(transfer.cookieFile);
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");

    curl_easy_setopt(curl, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, transfer.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, transfer.totalTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_COOKIEFILE, transfer.cookieFile.c_str());
    curl_easy_setopt(curl, CURLOPT_COOKIEJAR, transfer.cookieFile.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &outcome.data);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenStopping);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping);
    if (transfer.post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS,
                         transfer.body.empty() ? "" : transfer.body.data());
    }

    CURLcode result = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &outcome.code);
    // Cleaning up the handle writes the cookie jar, so the next request (and the next run)
    // reads the cookies this one received.
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);
    ::chmod(transfer.cookieFile.c_str(), 0600);

    if (result != CURLE_OK) {
        outcome.error = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(result);
    } else if (outcome.code >= 400) {
        outcome.error = "HTTP status " + std::to_string(outcome.code);
    } else {
        outcome.succeeded = true;
    }
    return outcome;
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
    m_wake.notify_one();
}

void HttpClient::shutdown() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable()) {
        m_worker.join();
    }
    m_jobs.clear();
}

void HttpClient::run() {
    for (;;) {
        std::unique_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping) {
                return;
            }
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        const char* method = job->transfer.post ? "POST" : "GET";
        std::string path = pathForLog(job->transfer.url);
        auto outcome = std::make_shared<Outcome>(perform(job->transfer, m_stopping));
        if (outcome->succeeded) {
            Log::format("http: %s %s -> %ld", method, path.c_str(), outcome->code);
        } else {
            Log::format("http: %s %s failed: %s", method, path.c_str(), outcome->error.c_str());
        }
        MainThreadQueue::instance().post([held = std::move(job->request), outcome] {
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
}

}  // namespace engine
