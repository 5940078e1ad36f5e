/*
 * Lets native code call registered functions by class, method and signature. String and void
 * methods live in separate tables, so one key may exist in both. Each call builds its key, looks
 * it up, runs a copy of the body and records whether it succeeded.
 */
#include "engine/platform/HostBridge.h"

#include <algorithm>

namespace engine {

HostBridge& HostBridge::instance() {
    static HostBridge* bridge = new HostBridge();
    return *bridge;
}

std::string HostBridge::normaliseClassName(const std::string& className) {
    std::string normalised = className;
    // Dotted and slashed names meet at one key: "a.b.C" becomes "a/b/C".
    std::replace(normalised.begin(), normalised.end(), '.', '/');
    return normalised;
}

HostBridge::Key HostBridge::keyOf(const std::string& className, const std::string& method,
                                  const std::string& signature) {
    return Key(normaliseClassName(className), method, signature);
}

void HostBridge::registerStaticStringMethod(const std::string& className, const std::string& method,
                                            const std::string& signature, StringMethod body) {
    // Registering the same key again replaces the earlier body; an empty body is stored but counts
    // as not found when called.
    m_stringMethods[keyOf(className, method, signature)] = std::move(body);
}

void HostBridge::registerStaticVoidMethod(const std::string& className, const std::string& method,
                                          const std::string& signature, VoidMethod body) {
    m_voidMethods[keyOf(className, method, signature)] = std::move(body);
}

// Clears both tables but leaves the recorded calls.
void HostBridge::unregisterAll() {
    m_stringMethods.clear();
    m_voidMethods.clear();
}

bool HostBridge::callStaticStringMethod(const std::string& className, const std::string& method,
                                        const std::string& signature, std::string* out) {
    Key key = keyOf(className, method, signature);
    auto it = m_stringMethods.find(key);
    if (it == m_stringMethods.end() || !it->second) {
        return record(key, false);
    }
    // A copy, so the method may re-register itself while it runs.
    StringMethod body = it->second;
    std::optional<std::string> result = body();
    // A body that returns no value is recorded and reported like a missing method, and `*out`
    // keeps its old content.
    if (!result) {
        return record(key, false);
    }
    if (out != nullptr) {
        *out = std::move(*result);
    }
    // Recorded after the body has run, so calls the body makes itself come earlier in the record;
    // void methods are the other way round.
    return record(key, true);
}

bool HostBridge::callStaticVoidMethod(const std::string& className, const std::string& method,
                                      const std::string& signature) {
    Key key = keyOf(className, method, signature);
    auto it = m_voidMethods.find(key);
    if (it == m_voidMethods.end() || !it->second) {
        return record(key, false);
    }
    // Copied so that replacing or unregistering the entry during the call does not destroy the
    // running function.
    VoidMethod body = it->second;
    // Recorded before the call: a method such as the host's exit may not come back.
    record(key, true);
    body();
    return true;
}

// Hands `found` back so callers can record and return in one step.
bool HostBridge::record(const Key& key, bool found) {
    m_calls.push_back({std::get<0>(key), std::get<1>(key), std::get<2>(key), found});
    return found;
}

}  // namespace engine
