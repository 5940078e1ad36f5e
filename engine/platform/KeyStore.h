#pragma once

#include <array>
#include <string>

namespace engine {

// Protects short secrets (saved passwords) with authenticated encryption under a per-install
// random key kept in a file readable by the owner only ("keystore.key", 0600) in the writable
// folder. A protected text is "enc1:" followed by base64(nonce || sealed text). Neither the key
// nor a plain text is ever logged. Main thread only.
class KeyStore {
public:
    // The marker at the start of every protected text.
    static constexpr const char* kMark = "enc1:";
    // Size of the key in bytes.
    static constexpr size_t kKeySize = 32;

    // The one key store of the process; it follows the writable folder FileUtils gives.
    static KeyStore& instance();

    // `text` sealed under the install's key, as a marked base64 text; empty (with a log line)
    // when no key can be had.
    std::string protect(const std::string& text);
    // The plain text of `text` into `out`: a text without the mark is not protected and comes
    // back as it is. False (out untouched) when a marked text is malformed, tampered with or
    // sealed under another key.
    bool unprotect(const std::string& text, std::string* out);
    // Whether `text` carries the protected mark.
    static bool isProtected(const std::string& text);
    // The key file's full path in the current writable folder.
    static std::string getKeyFilePath();

    ~KeyStore();
    KeyStore(const KeyStore&) = delete;
    KeyStore& operator=(const KeyStore&) = delete;

private:
    KeyStore() = default;
    // Reads the key file, or makes it on first use; false when neither works.
    bool loadKey();

    std::array<unsigned char, kKeySize> m_key{};
    std::string m_keyPath;  // the file m_key came from; empty when no key is held
};

}  // namespace engine
