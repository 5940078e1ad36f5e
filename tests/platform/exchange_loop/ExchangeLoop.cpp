// http_exchange_loop FOLDER URL: with FOLDER as the writable folder, sends a GET to URL, and
// again each time the previous one has been answered, until it is killed. Writes one byte to its
// standard output once the first answer has come. The cookie file's kill test runs it.

#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/base/FileUtils.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpRequest.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        return 2;
    }
    engine::FileUtils::instance().setWritablePath(argv[1]);
    for (bool first = true;; first = false) {
        bool answered = false;
        auto* request = new engine::HttpRequest();
        request->setUrl(argv[2]);
        request->setResponseCallback([&answered](engine::HttpResponse*) { answered = true; });
        engine::HttpClient::instance().send(request);
        request->release();
        while (!answered) {
            engine::MainThreadQueue::instance().drain();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        if (first && ::write(STDOUT_FILENO, "!", 1) != 1) {
            return 1;
        }
    }
}
