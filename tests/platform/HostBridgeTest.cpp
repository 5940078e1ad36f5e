/*
 * Registers callbacks with the host bridge under a class name, method name and signature, then
 * calls them by the same three keys. A call succeeds only when all three match and, for a text
 * method, when the callback yields a text. Dots and slashes in class names are interchangeable,
 * and the bridge keeps a list of calls with the slash form, whether or not a target was found.
 */
#include <gtest/gtest.h>

#include "engine/platform/HostBridge.h"
#include "tests/support/EngineSuiteTest.h"

namespace {

using engine::HostBridge;
using HostBridgeTest = qor::testing::EngineSuiteTest;

// JNI notation for a method that takes no arguments and returns a `java.lang.String`; "()V" is the
// same with no result.
constexpr const char* kStringSig = "()Ljava/lang/String;";

TEST_F(HostBridgeTest, ClassNamesWithDotsAndSlashesAreTheSame) {
    HostBridge& bridge = HostBridge::instance();
    bridge.registerStaticStringMethod("com/vemo/tarnel/Tarnel", "getChannel", kStringSig,
                                      [] { return std::optional<std::string>("desktop"); });
    int exits = 0;
    // Registered with dots and called with slashes, the reverse of the text method above, so both
    // directions are covered.
    bridge.registerStaticVoidMethod("com.vemo.tarnel.TarnelActivity", "doExit", "()V",
                                    [&exits] { ++exits; });

    std::string channel;
    EXPECT_TRUE(bridge.callStaticStringMethod("com.vemo.tarnel.Tarnel", "getChannel", kStringSig,
                                              &channel));
    EXPECT_EQ(channel, "desktop");
    EXPECT_TRUE(bridge.callStaticVoidMethod("com/vemo/tarnel/TarnelActivity", "doExit", "()V"));
    EXPECT_EQ(exits, 1);
}

TEST_F(HostBridgeTest, ReportsNotFoundAndLeavesTheResultAlone) {
    HostBridge& bridge = HostBridge::instance();
    // This method is registered, but its empty optional makes the call report false, just like an
    // unknown method.
    bridge.registerStaticStringMethod("com/vemo/tarnel/TarnelActivity", "getModel", kStringSig,
                                      [] { return std::nullopt; });
    bridge.registerStaticStringMethod("com/vemo/tarnel/Tarnel", "getVersion", kStringSig,
                                      [] { return std::optional<std::string>("1.0"); });
    struct Case {
        const char* cls;
        const char* method;
        const char* signature;
    };
    const Case cases[] = {
        {"com/vemo/tarnel/TarnelActivity", "getMobileID", kStringSig},  // never registered
        {"com/vemo/tarnel/TarnelActivity", "getModel", kStringSig},     // gives no text
        {"com/vemo/tarnel/Tarnel", "getVersion", "()V"},                // other signature
        {"com/vemo/tarnel/Other", "getVersion", kStringSig},            // other class
    };
    for (const Case& c : cases) {
        // Set afresh for each case, so a write by one failed call can't hide behind the next.
        std::string out = "mobile_model";
        EXPECT_FALSE(bridge.callStaticStringMethod(c.cls, c.method, c.signature, &out)) << c.method;
        EXPECT_EQ(out, "mobile_model");
    }
    // Class, name and signature all match a registration here; only the kind of method differs.
    EXPECT_FALSE(bridge.callStaticVoidMethod("com/vemo/tarnel/Tarnel", "getVersion", kStringSig))
        << "a text method is not a void method";

    // This same lookup, with dots for slashes, would have matched the registration above, so the
    // failure comes from the clearing.
    bridge.unregisterAll();
    std::string out;
    EXPECT_FALSE(
        bridge.callStaticStringMethod("com.vemo.tarnel.Tarnel", "getVersion", kStringSig, &out));
}

TEST_F(HostBridgeTest, RecordsEveryCallWithItsClassNormalised) {
    HostBridge& bridge = HostBridge::instance();
    bridge.registerStaticStringMethod("com/vemo/tarnel/Tarnel", "getChannel", kStringSig,
                                      [] { return std::optional<std::string>("c"); });
    std::string out;
    bridge.callStaticStringMethod("com.vemo.tarnel.Tarnel", "getChannel", kStringSig, &out);
    // Nothing is registered under this name, so the call fails, yet it must still appear in the
    // list with `found` false.
    bridge.callStaticVoidMethod("com.vemo.tarnel.TarnelActivity", "doExit", "()V");

    const auto& calls = bridge.getCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].className, "com/vemo/tarnel/Tarnel");
    EXPECT_EQ(calls[0].method, "getChannel");
    EXPECT_EQ(calls[0].signature, kStringSig);
    EXPECT_TRUE(calls[0].found);
    EXPECT_EQ(calls[1].className, "com/vemo/tarnel/TarnelActivity");
    EXPECT_EQ(calls[1].method, "doExit");
    EXPECT_EQ(calls[1].signature, "()V");
    EXPECT_FALSE(calls[1].found);

    bridge.clearCalls();
    EXPECT_TRUE(bridge.getCalls().empty());
}

}  // namespace
