#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "Classes/Component/Http/QorNetDataManager.h"
#include "Classes/Component/Http/QorResultInfo.h"
#include "Classes/Component/Socket/QorNetEventDefine.h"
#include "Classes/Component/Socket/RuvMsgController.h"
#include "Classes/Game/QorGameDefine.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/testing/EventRecorder.h"
#include "engine/testing/HeadlessApp.h"

// Every event the online client posts to the screens.
inline std::vector<std::string> allNetEvents() {
    return {NET_EVENT_SOCKET_NO_CONNECTION,
            NET_EVENT_ENTER_ROOM,
            NET_EVENT_IM_READY_FAIL,
            NET_EVENT_UPDATE_TABLE_INFO,
            NET_EVENT_OPPO_READY,
            NET_EVENT_OPPO_LEAVE,
            NET_EVENT_BEGIN,
            NET_EVENT_TRUN_ME,
            NET_EVENT_TRUN_OPPO,
            NET_EVENT_MOVE,
            NET_EVENT_RESULT,
            NET_EVENT_AGREE_UNDO,
            NET_EVENT_OPPO_AGREE_UNDO,
            NET_EVENT_AGREE_DRAW,
            NET_EVENT_OPPO_AGREE_DRAW,
            NET_EVENT_CHAT};
}

inline void* intData(intptr_t value) {
    return reinterpret_cast<void*>(value);
}

// A headless engine with the message controller made and every online event recorded. The
// records that the listener owns ("NET_EVENT_MOVE", "NET_EVENT_RESULT") are freed at the end.
class MsgTest : public ::testing::Test {
protected:
    MsgTest() : events(app.recordEvents(allNetEvents())) { controller(); }
    ~MsgTest() override {
        controller()->Close();
        for (const engine::testing::EventRecorder::Record& record : events.records()) {
            if (record.name == NET_EVENT_MOVE) {
                delete static_cast<tagQorManualItem*>(record.userData);
            } else if (record.name == NET_EVENT_RESULT) {
                delete static_cast<QorResultInfo*>(record.userData);
            }
        }
    }

    static RuvMsgController* controller() { return RuvMsgController::getInstance(); }
    static QorNetDataManager* store() { return QorNetDataManager::getInstance(); }
    static QorUserInfo* me() { return store()->getMyUserInfo(); }
    static QorUserInfo* opponent() { return store()->getMyTableInfo()->pOppoInfo; }
    static engine::EventDispatcher& dispatcher() {
        return engine::Director::instance().getEventDispatcher();
    }

    // One tick of the drain: exactly one queued entry is handled.
    void tick() { app.advanceSeconds(0.1); }

    // Waits in real time, at most two seconds, until the receive thread has queued `count`
    // entries; game time stands still meanwhile.
    static bool waitQueued(size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (controller()->getWaitingMsgCount() < count) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    engine::testing::HeadlessApp app;
    engine::testing::EventRecorder& events;
};
