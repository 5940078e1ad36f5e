// The game server's byte stream on one connection: the input is cut into received chunks whose
// sizes come from its last bytes, the frame reassembly cuts frames out of them, and every frame
// it hands on (envelope and body) is handled as the message drain does.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/support/GameServerFeed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static GameServerFeed feed;
    feed.connect();
    FuzzedDataProvider input(data, size);
    while (input.remaining_bytes() > 0) {
        const size_t chunkSize = input.ConsumeIntegralInRange<size_t>(1, 4096);
        std::vector<uint8_t> chunk = input.ConsumeBytes<uint8_t>(chunkSize);
        if (!chunk.empty()) {
            feed.receive(chunk.data(), chunk.size());
        }
    }
    feed.drain();
    return 0;
}
