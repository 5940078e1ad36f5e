#pragma once

#include <string>

// The password of this installation's guest account: a random secret made on first use and
// kept, sealed with the key store, in the engine's key-value store, so nobody who only knows
// the handset can log in as its guest. Main thread only.
class QorGuestSecret {
public:
    // The secret (32 hexadecimal digits); made and kept on the first call of the installation.
    static std::string get();
};
