// The JSON of pushed game events, each line of the input one event: every line travels as the
// data of a game-event message in a well-formed frame, and the events are handled in order.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Classes/Component/Socket/Protocol/QorProtocol.pb.h"
#include "Classes/Component/Socket/RuvNetMsgId.h"
#include "fuzz/support/GameServerFeed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static GameServerFeed feed;
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        SseGameEvent event;
        event.set_instid("T1");
        event.set_data(text.substr(start, end - start));
        feed.receiveFrame(GameServerFeed::envelope(event.SerializeAsString()), MSG_SSE_GAME_EVENT);
        start = end + 1;
    }
    feed.drain();
    return 0;
}
