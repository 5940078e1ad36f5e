/*
 * Seals texts with the key store and opens them again, checking the key file that this relies on.
 * The key lives in the current writable folder, so switching folders switches keys, and a text
 * sealed under one can't be opened under another. A text without the "enc1:" mark passes through
 * as it is, while a marked one that fails to open leaves the output untouched.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "TempWritableFolder.h"
#include "engine/base/FileUtils.h"
#include "engine/platform/KeyStore.h"

namespace {

using engine::KeyStore;
using KeyStoreTest = TempWritableFolder;

// Gives only the permission bits, such as 0600. If `stat` fails, the zeroed struct makes the
// answer 0.
unsigned modeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
}

TEST_F(KeyStoreTest, ProtectedTextsComeBackWhole) {
    KeyStore& store = KeyStore::instance();
    // The explicit length 4 keeps the embedded null byte, which would otherwise end the string
    // after "a".
    const std::string texts[] = {"", "hunter2", "密码 with spaces", std::string("a\0b\xff", 4),
                                 std::string(500, 'x')};
    for (const std::string& text : texts) {
        std::string sealed = store.protect(text);
        EXPECT_TRUE(KeyStore::isProtected(sealed));
        // An empty text is found at position 0 of any string, so the check would fail for it.
        if (!text.empty()) {
            EXPECT_EQ(sealed.find(text), std::string::npos);
        }
        std::string out;
        EXPECT_TRUE(store.unprotect(sealed, &out));
        EXPECT_EQ(out, text);
    }
    EXPECT_NE(store.protect("same"), store.protect("same")) << "each text gets its own nonce";
}

TEST_F(KeyStoreTest, KeepsAnOwnerOnlyKeyFilePerWritableFolder) {
    KeyStore& store = KeyStore::instance();
    std::string sealed = store.protect("secret");
    std::string keyFile = KeyStore::getKeyFilePath();
    EXPECT_EQ(keyFile, folder() + "keystore.key");
    EXPECT_EQ(std::filesystem::file_size(keyFile), KeyStore::kKeySize);
    EXPECT_EQ(modeOf(keyFile), 0600u);
    ::chmod(keyFile.c_str(), 0644);

    std::string out;
    // Moves the writable path to a new folder, whose key can't open the text; `folder()` still
    // names the first one, which is restored below.
    makeFolder();
    EXPECT_FALSE(store.unprotect(sealed, &out)) << "another install has another key";

    engine::FileUtils::instance().setWritablePath(folder());
    EXPECT_TRUE(store.unprotect(sealed, &out));
    EXPECT_EQ(out, "secret");
    EXPECT_EQ(modeOf(keyFile), 0600u) << "a widened key file is narrowed again";
}

TEST_F(KeyStoreTest, ATamperedOrMalformedTextFailsAndLeavesTheResultAlone) {
    KeyStore& store = KeyStore::instance();
    std::string sealed = store.protect("secret");
    std::string flipped = sealed;
    char& c = flipped[flipped.size() / 2];
    // Swaps in a different letter that is still valid base64, so the text stays decodable and the
    // change itself must be noticed.
    c = c == 'A' ? 'B' : 'A';

    // Cutting or adding four characters keeps base64 groups whole, so length alone doesn't break
    // the decoding; "AAAA" decodes to just three bytes.
    const std::string bad[] = {flipped,
                               sealed.substr(0, sealed.size() - 4),
                               sealed + "AAAA",
                               "enc1:",
                               "enc1:!!!not base64",
                               "enc1:AAAA"};
    for (const std::string& text : bad) {
        std::string out = "untouched";
        EXPECT_FALSE(store.unprotect(text, &out)) << text;
        EXPECT_EQ(out, "untouched");
    }
}

TEST_F(KeyStoreTest, ATextWithoutTheMarkIsPlainAndReadsAsItIs) {
    // The mark counts only in lower case and at the very start.
    for (const std::string text : {"", "hunter2", "ENC1:abc", "xenc1:abc"}) {
        EXPECT_FALSE(KeyStore::isProtected(text));
        std::string out;
        EXPECT_TRUE(KeyStore::instance().unprotect(text, &out));
        EXPECT_EQ(out, text);
    }
    EXPECT_FALSE(std::filesystem::exists(KeyStore::getKeyFilePath()))
        << "reading plain texts makes no key";
}

}  // namespace
