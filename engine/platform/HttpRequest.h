#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

class HttpResponse;

// One HTTP request: address, method, body, tag, user data and the callback that receives its
// response on the main thread. Made with `new` (one reference for the maker) and handed to
// HttpClient::send, which keeps its own reference until the callback has run.
class HttpRequest : public Ref {
public:
    enum class Type { GET, POST };
    using Callback = std::function<void(HttpResponse*)>;

    HttpRequest() = default;

    // Sets the full address, e.g. "https://host/user/login".
    void setUrl(const std::string& url) { m_url = url; }
    // The full address.
    const std::string& getUrl() const { return m_url; }
    // Sets GET or POST.
    void setRequestType(Type type) { m_type = type; }
    // GET or POST.
    Type getRequestType() const { return m_type; }
    // Sets the body to `size` bytes at `data`, sent unchanged (binary bytes too).
    void setRequestData(const char* data, size_t size);
    // The body's bytes.
    const std::vector<char>& getRequestData() const { return m_data; }
    // Sets the caller's name for this request.
    void setTag(const std::string& tag) { m_tag = tag; }
    // The caller's name for this request.
    const std::string& getTag() const { return m_tag; }
    // Keeps `data` (retained) with the request until the request is freed; null clears it.
    void setUserData(Ref* data);
    // The object kept with the request, or null.
    Ref* getUserData() const { return m_userData.get(); }
    // Sets the function that receives the response on the main thread.
    void setResponseCallback(Callback callback) { m_callback = std::move(callback); }
    // The function that receives the response.
    const Callback& getResponseCallback() const { return m_callback; }

private:
    std::string m_url;
    Type m_type = Type::GET;
    std::vector<char> m_data;
    std::string m_tag;
    RefPtr<Ref> m_userData;
    Callback m_callback;
};

}  // namespace engine
