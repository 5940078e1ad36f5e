/*
 * Takes and drops the request's reference where HttpRequest is a complete type.
 */
#include "engine/platform/HttpResponse.h"

#include "engine/platform/HttpRequest.h"

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request) : m_request(request) {}

HttpResponse::~HttpResponse() = default;

}  // namespace engine
