#include "engine/platform/HttpResponse.h"

#include "engine/platform/HttpRequest.h"

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request) : m_request(request) {
    m_request->retain();
}

HttpResponse::~HttpResponse() {
    m_request->release();
}

}  // namespace engine
