#pragma once

#include <string>

// Where the online client's installation settings come from: the account server's base address
// and the analytics key. Each is read from its environment variable, else from the settings file
// "qor-online.conf" in the writable folder ("account_url=..." and "analytics_key=..." lines),
// else it is the built-in value. An https address is checked against the system's certificates.
class QorNetSettings {
public:
    // The released game's account servers; port 3000, no trailing slash.
    static const char* const kPublicServerUrl;
    static const char* const kDevelopmentServerUrl;
    static const char* const kTestServerUrl;
    // The two analytics keys of the released game.
    static const char* const kAnalyticsKey1;
    static const char* const kAnalyticsKey2;

    // QOR_ACCOUNT_URL, else "account_url" of the settings file, else the public server.
    static std::string accountServerUrl();
    // QOR_UMENG_KEY, else "analytics_key" of the settings file, else the first built-in key.
    static std::string analyticsKey();

private:
    // The value of `variable`, else of `fileKey` in the settings file, else `fallback`.
    static std::string read(const char* variable, const char* fileKey, const char* fallback);
};
