/*
 * Points the engine's writable path at a new temporary folder before each test and deletes that
 * folder afterwards; the helpers turn plain file names into paths inside it.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/FileUtils.h"

// Gives each test a fresh, empty writable folder and helpers to look at the files in it.
class DataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the template must be a writable array.
        char pattern[] = "/tmp/qor-data-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = std::string(pattern) + "/";
        engine::FileUtils::instance().setWritablePath(m_folder);
    }

    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string pathOf(const std::string& name) const { return m_folder + name; }

    // A file that cannot be opened reads as an empty string.
    std::string readFile(const std::string& name) const {
        std::ifstream in(pathOf(name), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }

    void writeFile(const std::string& name, const std::string& content) const {
        std::ofstream out(pathOf(name), std::ios::binary | std::ios::trunc);
        out << content;
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(pathOf(name)); }

    std::string m_folder;
};
