#pragma once

// The account server's reply code ("code" of every reply). The controller shows a tip for the
// named codes other than HTTP_ERROR_NONE; any other value reaches the requester as it came.
enum Ruv_HTTP_ERROR : int {
    HTTP_ERROR_NONE = 0,
    HTTP_ERROR_NETWORK = -1,
    HTTP_ERROR_INVALID_DATA = -2,
    HTTP_ERROR_NO_ANSWER = -3,
    HTTP_ERROR_CONNECT_TIMEOUT = -4,
    HTTP_ERROR_NO_COMMAND = 3,
    HTTP_ERROR_RELOGIN = 29,
    HTTP_ERROR_GATEWAY_CHANGED = 30,
    HTTP_ERROR_SERVER_STOPPED = 31,
    HTTP_ERROR_MULTI_DEVICE = 1006,
};
