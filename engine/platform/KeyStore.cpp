/*
 * Seals short texts with libsodium's secretbox under one random key kept in a file in the writable
 * folder. Both protect() and unprotect() go through loadKey(), which reads the key file or makes
 * one and then serves the key from memory until the folder changes. A sealed text is kMark
 * followed by the base64 of nonce, MAC and ciphertext, and the mark alone tells it from plain
 * text.
 */
#include "engine/platform/KeyStore.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr const char* kKeyFileName = "keystore.key";
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;
constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr size_t kMacSize = crypto_secretbox_MACBYTES;
static_assert(crypto_secretbox_KEYBYTES == KeyStore::kKeySize, "secretbox takes a 32-byte key");

bool sodiumReady() {
    // sodium_init() gives 0 the first time, 1 when already done and -1 on failure, so both 0 and 1
    // count as ready.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Reads exactly `size` bytes from `fd` and checks that nothing follows them.
bool readExactly(int fd, unsigned char* buffer, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::read(fd, buffer + done, size - done);
        if (n <= 0) {
            return false;
        }
        done += static_cast<size_t>(n);
    }
    unsigned char extra = 0;
    // Only end of file gives 0 here, so a 33-byte file is refused just as a 31-byte one is.
    return ::read(fd, &extra, 1) == 0;
}

// Reads the key at `path`, putting its mode back to owner-only if it was widened.
bool readKeyFile(const std::string& path, unsigned char* key) {
    // O_NOFOLLOW makes the open fail when the path's last part is a symbolic link.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
              readExactly(fd, key, KeyStore::kKeySize);
    if (ok && (info.st_mode & 0777) != 0600) {
        ::fchmod(fd, 0600);
    }
    ::close(fd);
    return ok;
}

// Writes a fresh random key to `path`, owner-only, replacing the file whole.
bool writeNewKeyFile(const std::string& path, unsigned char* key) {
    randombytes_buf(key, KeyStore::kKeySize);
    std::string content(reinterpret_cast<const char*>(key), KeyStore::kKeySize);
    const bool written = FileUtils::replaceFile(path, content, 0600);
    // Wipes the temporary copy; the caller's buffer still holds the key.
    sodium_memzero(content.data(), content.size());
    return written;
}

}  // namespace

KeyStore& KeyStore::instance() {
    static KeyStore store;
    return store;
}

KeyStore::~KeyStore() {
    sodium_memzero(m_key.data(), m_key.size());
}

std::string KeyStore::getKeyFilePath() {
    return FileUtils::instance().getWritablePath() + kKeyFileName;
}

bool KeyStore::isProtected(const std::string& text) {
    return text.compare(0, std::strlen(kMark), kMark) == 0;
}

bool KeyStore::loadKey() {
    std::string path = getKeyFilePath();
    if (!m_keyPath.empty() && path == m_keyPath) {
        return true;
    }
    // A non-empty m_keyPath means m_key holds that file's key, so it stays empty until the load
    // has succeeded.
    m_keyPath.clear();
    if (!sodiumReady()) {
        Log::write("key store: libsodium cannot start");
        return false;
    }
    bool exists = ::access(path.c_str(), F_OK) == 0;
    if (!exists || !readKeyFile(path, m_key.data())) {
        if (exists) {
            Log::format("key store: %s is damaged, making a new key", path.c_str());
        }
        if (!writeNewKeyFile(path, m_key.data())) {
            // A key that never reached the disk must not seal anything: no later run could open
            // it.
            sodium_memzero(m_key.data(), m_key.size());
            Log::format("key store: cannot write %s", path.c_str());
            return false;
        }
    }
    m_keyPath = path;
    return true;
}

std::string KeyStore::protect(const std::string& text) {
    if (!loadKey()) {
        Log::write("key store: no key, the text is not kept");
        return "";
    }
    std::vector<unsigned char> sealed(kNonceSize + kMacSize + text.size());
    // A fresh nonce for each call makes equal texts seal differently; it travels in front, since
    // opening needs it.
    randombytes_buf(sealed.data(), kNonceSize);
    crypto_secretbox_easy(sealed.data() + kNonceSize,
                          reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                          sealed.data(), m_key.data());
    std::string encoded(sodium_base64_ENCODED_LEN(sealed.size(), kBase64), '\0');
    sodium_bin2base64(encoded.data(), encoded.size(), sealed.data(), sealed.size(), kBase64);
    // The encoded length counts the terminating zero, which is cut here: a 5-byte text seals to 24
    // + 16 + 5 = 45 bytes, giving 61 characters cut to 60.
    encoded.resize(std::strlen(encoded.c_str()));
    return kMark + encoded;
}

bool KeyStore::unprotect(const std::string& text, std::string* out) {
    // Unmarked text passes through unchanged, without needing the key.
    if (!isProtected(text)) {
        *out = text;
        return true;
    }
    std::string encoded = text.substr(std::strlen(kMark));
    if (encoded.empty()) {
        return false;
    }
    std::vector<unsigned char> sealed(encoded.size());
    size_t sealedSize = 0;
    const char* end = nullptr;
    // With `end` given, decoding stops quietly at a foreign character, so the comparison rejects
    // trailing bytes. The size check keeps the subtraction below from wrapping; exactly 40 bytes
    // is a sealed empty text.
    if (sodium_base642bin(sealed.data(), sealed.size(), encoded.data(), encoded.size(), nullptr,
                          &sealedSize, &end, kBase64) != 0 ||
        end != encoded.data() + encoded.size() || sealedSize < kNonceSize + kMacSize) {
        return false;
    }
    if (!loadKey()) {
        return false;
    }
    std::string plain(sealedSize - kNonceSize - kMacSize, '\0');
    // Fails when the key differs or any sealed byte was changed; `out` is then left untouched.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                   sealed.data() + kNonceSize, sealedSize - kNonceSize,
                                   sealed.data(), m_key.data()) != 0) {
        sodium_memzero(plain.data(), plain.size());
        return false;
    }
    *out = std::move(plain);
    return true;
}

}  // namespace engine
