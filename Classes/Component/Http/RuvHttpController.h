#pragma once

#include <list>

#include "Classes/Component/Http/RuvHttpCommand.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

// The one sender of account-server commands. It keeps one waiting command: a new command
// replaces it and goes out at once, and a reply reaches only the command still waiting for it.
// It reads the reply's integer "code", calls the command back with the code and the whole body,
// and then shows the tip of a known code. Main thread only.
class RuvHttpController : public engine::Ref {
public:
    // The one controller; the first call makes it.
    static RuvHttpController* getInstance();

    // Drops the waiting command, if any, and sends `command` at once.
    void addToQueue(RuvHttpCommand* command);
    // Handles the response to one of the controller's requests; null when none came.
    void onCallBack(engine::HttpClient* client, engine::HttpResponse* response);
    // Drops the waiting command: its callback is never called and a late reply is ignored.
    void clearQueue();
    // Sends the waiting command.
    void doSend();

private:
    RuvHttpController() = default;

    // The waiting command (at most one), held while it waits.
    std::list<engine::RefPtr<RuvHttpCommand>> m_vecCmdQueue;
};
