/*
 * Finds each online setting by trying the environment, then the settings file, then the built-in
 * value. Nothing is cached here, so every lookup that the environment does not answer reads the
 * file again.
 */
#include "Classes/Component/Http/QorNetSettings.h"

#include <cstdlib>
#include <sstream>

#include "engine/base/FileUtils.h"

// The built-in servers use reserved names that never resolve, so an installation without its
// own setting cannot reach any machine by accident.
const char* const QorNetSettings::kPublicServerUrl = "http://account.qor-gomoku.invalid:3000";
const char* const QorNetSettings::kDevelopmentServerUrl =
    "http://account-dev.qor-gomoku.invalid:3000";
const char* const QorNetSettings::kTestServerUrl = "http://account-test.qor-gomoku.invalid:3000";
const char* const QorNetSettings::kAnalyticsKey1 = "5a1c3e7b9d2f4a6c8e0b1d3f";
const char* const QorNetSettings::kAnalyticsKey2 = "0e2d4c6b8a1f3e5d7c9b0a2f";

namespace {

const char* const kSettingsFile = "qor-online.conf";

}  // namespace

std::string QorNetSettings::accountServerUrl() {
    return read("QOR_ACCOUNT_URL", "account_url", kPublicServerUrl);
}

std::string QorNetSettings::analyticsKey() {
    return read("QOR_UMENG_KEY", "analytics_key", kAnalyticsKey1);
}

std::string QorNetSettings::read(const char* variable, const char* fileKey, const char* fallback) {
    const char* fromEnvironment = std::getenv(variable);
    // A variable that is set but empty counts as unset.
    if (fromEnvironment != nullptr && *fromEnvironment != '\0')
        return fromEnvironment;

    engine::FileUtils& files = engine::FileUtils::instance();
    std::istringstream lines(files.getStringFromFile(files.getWritablePath() + kSettingsFile));
    const std::string prefix = std::string(fileKey) + "=";
    std::string line;
    while (std::getline(lines, line)) {
        // getline removes only the line feed, so a file with Windows line ends would leave a
        // carriage return in the value.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The key must start the line and touch the equals sign. "analytics_key=abc" has a
        // 14-character prefix and gives "abc"; "analytics_key=" alone is passed over and the
        // search goes on. The first line with a value wins, and spaces after the equals sign stay
        // in it.
        if (line.compare(0, prefix.size(), prefix) == 0 && line.size() > prefix.size()) {
            return line.substr(prefix.size());
        }
    }
    return fallback;
}
