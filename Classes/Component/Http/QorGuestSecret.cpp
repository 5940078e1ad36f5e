/*
 * Gives back the stored guest password if it can be unsealed; otherwise makes a new one and stores
 * it sealed.
 */
#include "Classes/Component/Http/QorGuestSecret.h"

#include <sodium.h>

#include "engine/base/Log.h"
#include "engine/platform/KeyStore.h"
#include "engine/platform/UserDefault.h"

namespace {

const char* const kSecretKey = "GuestSecret";
const size_t kSecretBytes = 16;

std::string makeSecret() {
    unsigned char bytes[kSecretBytes];
    randombytes_buf(bytes, sizeof bytes);
    // Two digits for each byte plus the terminator: 16 bytes need 33 characters.
    char hex[kSecretBytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    sodium_memzero(bytes, sizeof bytes);
    return hex;
}

}  // namespace

std::string QorGuestSecret::get() {
    engine::KeyStore& keyStore = engine::KeyStore::instance();
    engine::UserDefault& store = engine::UserDefault::instance();

    std::string secret;
    const std::string kept = store.getStringForKey(kSecretKey);
    // A stored value that is not sealed, does not unseal or unseals to nothing falls through to a
    // new secret.
    if (engine::KeyStore::isProtected(kept) && keyStore.unprotect(kept, &secret) &&
        !secret.empty()) {
        return secret;
    }

    // A repeated sodium_init returns 1, so only a negative result is a failure; the caller then
    // gets an empty string.
    if (sodium_init() < 0) {
        engine::Log::write("guest login: no random source");
        return "";
    }
    secret = makeSecret();
    const std::string sealed = keyStore.protect(secret);
    if (sealed.empty()) {
        // The unsealed secret is never written; it still serves this call, but a later call cannot
        // find it again.
        engine::Log::write("guest login: the guest password could not be kept");
    } else {
        store.setStringForKey(kSecretKey, sealed);
    }
    return secret;
}
