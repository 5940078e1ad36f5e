#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/base/FileUtils.h"
#include "tests/support/EngineSuiteTest.h"

// A fresh temporary folder, made the writable folder for the test's length and removed after.
class TempWritableFolder : public qor::testing::EngineSuiteTest {
protected:
    void SetUp() override { m_folder = makeFolder(); }
    void TearDown() override {
        EngineSuiteTest::TearDown();
        std::error_code ec;
        for (const std::string& folder : m_made) {
            std::filesystem::remove_all(folder, ec);
        }
    }

    // Makes another temporary folder and points the writable folder at it.
    std::string makeFolder() {
        char pattern[] = "/tmp/qor-platform-XXXXXX";
        const char* made = mkdtemp(pattern);
        EXPECT_NE(made, nullptr);
        std::string folder = std::string(made != nullptr ? made : "/tmp") + "/";
        m_made.push_back(folder);
        engine::FileUtils::instance().setWritablePath(folder);
        return folder;
    }

    const std::string& folder() const { return m_folder; }

private:
    std::string m_folder;
    std::vector<std::string> m_made;
};
