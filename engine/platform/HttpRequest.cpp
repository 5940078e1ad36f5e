#include "engine/platform/HttpRequest.h"

namespace engine {

HttpRequest::~HttpRequest() {
    setUserData(nullptr);
}

void HttpRequest::setRequestData(const char* data, size_t size) {
    m_data.assign(data, data + size);
}

void HttpRequest::setUserData(Ref* data) {
    if (data != nullptr) {
        data->retain();
    }
    if (m_userData != nullptr) {
        m_userData->release();
    }
    m_userData = data;
}

}  // namespace engine
