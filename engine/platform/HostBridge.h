#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

// One call made through the host bridge, kept for tests.
struct HostCall {
    std::string className;  // with slashes: "com/vemo/tarnel/Tarnel"
    std::string method;
    std::string signature;
    bool found = false;
};

// The game's way to the host's static methods, looked up by class, method and signature.
// Class names with dots and with slashes name the same class. The host (or a test) registers
// the methods; every call is recorded. Main thread only.
class HostBridge {
public:
    using StringMethod = std::function<std::optional<std::string>()>;
    using VoidMethod = std::function<void()>;

    // The one bridge of the process.
    static HostBridge& instance();

    // Keeps the handle the host's load entry was given.
    void setHostHandle(void* handle) { m_hostHandle = handle; }
    // The handle the host's load entry was given, or null.
    void* getHostHandle() const { return m_hostHandle; }

    // Registers (or replaces) a static method giving a text; a null result reads as not found.
    void registerStaticStringMethod(const std::string& className, const std::string& method,
                                    const std::string& signature, StringMethod body);
    // Registers (or replaces) a static method giving nothing.
    void registerStaticVoidMethod(const std::string& className, const std::string& method,
                                  const std::string& signature, VoidMethod body);
    // Forgets every registered method.
    void unregisterAll();

    // Calls a text method; true with its result in `out` when found, false (out untouched) when
    // not found or it gave no text.
    bool callStaticStringMethod(const std::string& className, const std::string& method,
                                const std::string& signature, std::string* out);
    // Calls a method giving nothing; false when not found.
    bool callStaticVoidMethod(const std::string& className, const std::string& method,
                              const std::string& signature);

    // Every call made since the start or the last clearCalls(), in order.
    const std::vector<HostCall>& getCalls() const { return m_calls; }
    // Forgets the recorded calls.
    void clearCalls() { m_calls.clear(); }

    // `className` with every dot turned into a slash.
    static std::string normaliseClassName(const std::string& className);

private:
    using Key = std::tuple<std::string, std::string, std::string>;

    HostBridge() = default;
    // The lookup key of a method, its class name normalised.
    static Key keyOf(const std::string& className, const std::string& method,
                     const std::string& signature);
    // Records one call and passes `found` through.
    bool record(const Key& key, bool found);

    void* m_hostHandle = nullptr;
    std::map<Key, StringMethod> m_stringMethods;
    std::map<Key, VoidMethod> m_voidMethods;
    std::vector<HostCall> m_calls;
};

}  // namespace engine
