/*
 * Keeps its own copy of the body, so the caller's buffer may go afterwards.
 */
#include "engine/platform/HttpRequest.h"

namespace engine {

void HttpRequest::setRequestData(const char* data, size_t size) {
    m_data.assign(data, data + size);
}

void HttpRequest::setUserData(Ref* data) {
    m_userData = data;
}

}  // namespace engine
