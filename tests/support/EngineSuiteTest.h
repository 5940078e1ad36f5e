#pragma once

#include <gtest/gtest.h>

#include "engine/testing/HeadlessApp.h"

namespace qor::testing {

// A test of the engine's own suites, which run whole in one process: it ends by putting the
// engine back as a fresh process has it, while what the test made is still alive, so the next
// test starts clean whatever the order.
class EngineSuiteTest : public ::testing::Test {
protected:
    void TearDown() override { engine::testing::HeadlessApp::reset(); }
};

}  // namespace qor::testing
