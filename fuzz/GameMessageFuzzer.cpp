// One game-server frame as the reassembly hands it on: the first byte picks the message id
// among those the client handles (and one it does not), the rest is the frame's body, the
// envelope, whose inner body goes to that id's handler.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Classes/Component/Socket/RuvNetMsgId.h"
#include "fuzz/support/GameServerFeed.h"

namespace {

const int kMessageIds[] = {MSG_RES_VERIFY,      MSG_RES_INIT_PLAY,  MSG_RES_QUIT_ROOM,
                           MSG_RES_PLAY_ACTION, MSG_RES_IM_READY,   MSG_HEARTBEAT,
                           MSG_SSE_TABLE_INFO,  MSG_SSE_GAME_EVENT, MSG_REQ_VERIFY};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static GameServerFeed feed;
    if (size == 0) {
        return 0;
    }
    const int msgId = kMessageIds[data[0] % (sizeof kMessageIds / sizeof kMessageIds[0])];
    feed.receiveFrame(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), msgId);
    feed.drain();
    return 0;
}
