#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class RuvMsgController;

// Feeds game-server traffic to the client's one message controller as its receive thread
// would, then handles everything it queued as the main thread's drain does. Main thread only.
class GameServerFeed {
public:
    // Makes the engine and the controller on the first call.
    GameServerFeed();

    // Starts a new connection: the controller's frame reassembly starts empty.
    void connect();
    // Hands `size` bytes to the frame reassembly as one received chunk.
    void receive(const uint8_t* data, size_t size);
    // Hands one whole frame's body (a serialized envelope) with `msgId` to the controller.
    void receiveFrame(const std::string& envelope, int msgId);
    // Handles every queued entry in order, then drops any event still held.
    void drain();
    // A serialized envelope with a well-formed head that carries `body`.
    static std::string envelope(const std::string& body);

private:
    RuvMsgController* m_pController;
};
