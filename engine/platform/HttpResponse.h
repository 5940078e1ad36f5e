#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

class HttpRequest;

// The outcome of one HttpRequest, handed to its callback on the main thread. It keeps its
// request alive (retained) for as long as it lives.
class HttpResponse : public Ref {
public:
    // A response to `request`, which it retains.
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    // The request this answers.
    HttpRequest* getHttpRequest() const { return m_request.get(); }
    // Whether the exchange completed with a status below 400.
    bool isSucceed() const { return m_succeeded; }
    // The HTTP status code, or 0 when no reply came.
    long getResponseCode() const { return m_responseCode; }
    // Every byte of the reply's body.
    const std::vector<char>& getResponseData() const { return m_data; }
    // Why the exchange failed; empty on success.
    const std::string& getErrorBuffer() const { return m_error; }

    // Sets whether the exchange succeeded.
    void setSucceed(bool succeeded) { m_succeeded = succeeded; }
    // Sets the HTTP status code.
    void setResponseCode(long code) { m_responseCode = code; }
    // Sets the reply's body.
    void setResponseData(std::vector<char> data) { m_data = std::move(data); }
    // Sets the failure's description.
    void setErrorBuffer(const std::string& error) { m_error = error; }

private:
    RefPtr<HttpRequest> m_request;
    bool m_succeeded = false;
    long m_responseCode = 0;
    std::vector<char> m_data;
    std::string m_error;
};

}  // namespace engine
