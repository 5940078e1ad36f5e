/*
 * Loads the device id from its file, or makes and saves a new one when the file holds no valid id.
 */
#include "MobileIdStore.h"

#include <cctype>
#include <fstream>
#include <random>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace {

// Hex digits in an id: 128 random bits.
constexpr size_t kIdLength = 32;

bool isValidId(const std::string& id) {
    if (id.size() != kIdLength) {
        return false;
    }
    for (char c : id) {
        // The cast matters because isxdigit is undefined for negative char values.
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

std::string makeId() {
    std::random_device random;
    static const char kDigits[] = "0123456789abcdef";
    std::string id;
    while (id.size() < kIdLength) {
        unsigned value = random();
        // Each random value gives eight digits, lowest four bits first, so four values fill the
        // 32.
        for (int i = 0; i < 8 && id.size() < kIdLength; ++i, value >>= 4) {
            id.push_back(kDigits[value & 0xF]);
        }
    }
    return id;
}

}  // namespace

std::string MobileIdStore::load(const std::string& folder) {
    std::string path = folder + fileName();
    std::string id;
    std::ifstream in(path);
    // A missing, empty or damaged file falls through to a new id, which then replaces it.
    if (in && std::getline(in, id) && isValidId(id)) {
        return id;
    }
    id = makeId();
    if (!engine::FileUtils::replaceFile(path, id + "\n")) {
        engine::Log::format("host: cannot keep the device id in %s", path.c_str());
    }
    return id;
}
