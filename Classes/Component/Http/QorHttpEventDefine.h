#pragma once

// Names of the custom events through which the account-server commands report to the online
// screens; the user data is a number carried in the pointer itself.

// The login reply: 1 logged in, 0 refused.
const char* const NET_EVENT_LOGIN = "NET_EVENT_LOGIN";
// The registration reply: the account server's code (0 registered).
const char* const NET_EVENT_REGISTER = "NET_EVENT_REGISTER";
