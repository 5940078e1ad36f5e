/*
 * Feeds frames into the message controller as the receive thread would and checks what comes out
 * of its queue on the game's side. Frames go in through OnProcessMsg or onMsgRecode, wait until a
 * tick drains one, and end as events that the fixture's recorder keeps. Events that fall due while
 * the dispatcher is disabled must be held and come out later in their order, until clearWait drops
 * them. The last two tests build their own headless engine and cover the server clock, which is
 * set from the time carried by messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Component/Http/QorRightTimeManager.h"
#include "Classes/Component/Socket/Protocol/QorProtocol.pb.h"
#include "Classes/Component/Socket/RuvNetMsgId.h"
#include "Classes/Data/QorTimeUtil.h"
#include "MsgFixture.h"
#include "tests/support/GameServerDouble.h"

namespace {

// The receive thread's side is driven from the test: each call hands over one frame.
class QueueTest : public MsgTest {
protected:
    // A null inner message gives an envelope without a body. The default timestamp of 0 still
    // reaches the clock, so a test that checks the interval must pass a time of its own.
    static void receive(int msgId, const google::protobuf::Message* inner, int timestamp = 0) {
        std::string envelope = GameServerDouble::envelopeBytes(0, timestamp, inner);
        controller()->OnProcessMsg(reinterpret_cast<unsigned char*>(&envelope[0]),
                                   static_cast<int>(envelope.size()), msgId);
    }

    static void receiveChat(int chatId) {
        SseGameEvent event;
        event.set_instid("T1");
        event.set_data(R"({"type":"chat","value":{"chatId":)" + std::to_string(chatId) + "}}");
        receive(MSG_SSE_GAME_EVENT, &event);
    }

    // Takes the user data of every record without looking at its name, so it fits only tests in
    // which nothing but chat events is posted.
    std::vector<void*> chatIds() const {
        std::vector<void*> ids;
        for (const engine::testing::EventRecorder::Record& record : events.records()) {
            ids.push_back(record.userData);
        }
        return ids;
    }
};

TEST_F(QueueTest, ABurstReachesItsHandlersOneTickApartInOrder) {
    receiveChat(1);
    receiveChat(2);
    receiveChat(3);
    EXPECT_TRUE(events.names().empty());
    tick();
    EXPECT_EQ(chatIds(), std::vector<void*>{intData(1)});
    tick();
    EXPECT_EQ(chatIds(), (std::vector<void*>{intData(1), intData(2)}));
    tick();
    EXPECT_EQ(chatIds(), (std::vector<void*>{intData(1), intData(2), intData(3)}));
    EXPECT_EQ(controller()->getWaitingMsgCount(), 0u);
}

// The interval is device time minus server time in milliseconds: a server 3 s behind gives 3 *
// 1000 = 3000. The id has no event of its own, yet its time must still be taken.
TEST_F(QueueTest, AnUnknownIdOnlyTakesTheServerTime) {
    receive(999, nullptr, static_cast<int>(QorTimeUtil::getNowSc() - 3));
    tick();
    EXPECT_TRUE(events.names().empty());
    EXPECT_EQ(QorRightTimeManager::getInstance()->getInterval(), 3000);
}

// The second frame has the same id but no body. If the message parsed before it were reused, chat
// 4 would be recorded twice.
TEST_F(QueueTest, AnEmptyBodyIsAnEmptyMessageNotThePreviousOneAgain) {
    receiveChat(4);
    receive(MSG_SSE_GAME_EVENT, nullptr);
    tick();
    tick();
    EXPECT_EQ(chatIds(), std::vector<void*>{intData(4)});
}

TEST_F(QueueTest, BrokenFramesAreHandledWithWhatTheyHold) {
    // Brings the interval close to 0 first, so that the limit expected at the end can only come
    // from the frames that follow.
    receive(999, nullptr, static_cast<int>(QorTimeUtil::getNowSc()));
    tick();
    const std::string garbage = "\xff\xff\xff";
    controller()->onMsgRecode(garbage, MSG_SSE_GAME_EVENT, 0, 0);
    std::string broken = "\x0a\x02\x08";
    controller()->OnProcessMsg(reinterpret_cast<unsigned char*>(&broken[0]),
                               static_cast<int>(broken.size()), MSG_HEARTBEAT);
    tick();
    tick();
    EXPECT_TRUE(events.names().empty());
    // The missing time reads as 0: decades behind, held at the end of the range.
    EXPECT_EQ(QorRightTimeManager::getInstance()->getInterval(), 2147483647);
}

TEST_F(QueueTest, EventsHeldDuringAFadeComeFirstAndInOrder) {
    dispatcher().setEnabled(false);
    controller()->dispatchEvent(NET_EVENT_BEGIN, nullptr);
    controller()->dispatchEvent(NET_EVENT_TRUN_OPPO, nullptr);
    dispatcher().setEnabled(true);
    // The dispatcher is on again here, but two older events are still held. This one has to queue
    // behind them; sent at once, it would overtake NET_EVENT_BEGIN.
    controller()->dispatchEvent(NET_EVENT_TRUN_ME, nullptr);
    EXPECT_TRUE(events.names().empty());
    app.advanceSeconds(0.3);
    EXPECT_EQ(events.names(),
              (std::vector<std::string>{NET_EVENT_BEGIN, NET_EVENT_TRUN_OPPO, NET_EVENT_TRUN_ME}));
}

TEST_F(QueueTest, TheLostConnectionNoticeWaitsOutAFade) {
    dispatcher().setEnabled(false);
    controller()->OnClose();
    // The loss is handled while the dispatcher is off, so its event has to be kept rather than
    // dispatched into nothing.
    tick();
    dispatcher().setEnabled(true);
    EXPECT_TRUE(events.names().empty());
    app.advanceSeconds(0.3);
    EXPECT_EQ(events.names(), std::vector<std::string>{NET_EVENT_SOCKET_NO_CONNECTION});
}

TEST_F(QueueTest, ClearWaitDropsHeldEventsTheirRecordsAndQueuedFrames) {
    dispatcher().setEnabled(false);
    SseGameEvent result;
    result.set_instid("T1");
    result.set_data(R"({"type":"result","value":{"color":0}})");
    // Handled directly, not queued, so its event is already held when clearWait runs, while the
    // chat below is still an undrained frame. The result record never reaches the recorder, so the
    // fixture's destructor cannot free it.
    controller()->onSseGameEvent(0, &result);
    receiveChat(2);
    controller()->clearWait();
    dispatcher().setEnabled(true);
    app.advanceSeconds(1.0);
    EXPECT_TRUE(events.names().empty());
    EXPECT_EQ(controller()->getWaitingMsgCount(), 0u);
}

TEST(ServerClockTest, TicksOnlyFromTheFirstMessageOnFiveTimesASecond) {
    engine::testing::HeadlessApp app;
    engine::testing::EventRecorder& ticks = app.recordEvents({EVENT_CHECK_TIME});
    RuvMsgController* controller = RuvMsgController::getInstance();
    app.advanceSeconds(1.0);
    EXPECT_EQ(ticks.count(EVENT_CHECK_TIME), 0u);
    controller->onMsgRecode("", 999, 0, static_cast<int>(QorTimeUtil::getNowSc()));
    app.advanceSeconds(0.1);
    // Drops whatever came while the clock was starting, so that the next 2 s hold just the steady
    // beat: one tick each 0.2 s, 10 in all.
    ticks.clear();
    app.advanceSeconds(2.0);
    EXPECT_EQ(ticks.count(EVENT_CHECK_TIME), 10u);
    // A tick while the dispatcher is off is lost; the next one comes.
    engine::Director::instance().getEventDispatcher().setEnabled(false);
    app.advanceSeconds(0.2);
    engine::Director::instance().getEventDispatcher().setEnabled(true);
    app.advanceSeconds(0.2);
    EXPECT_EQ(ticks.count(EVENT_CHECK_TIME), 11u);
}

TEST(ServerClockTest, KeepsHowFarTheDeviceIsAheadOfTheServer) {
    engine::testing::HeadlessApp app;
    QorRightTimeManager* clock = QorRightTimeManager::getInstance();
    // Differences beyond the int range are clamped, not wrapped: a server time of 0 ends at the
    // maximum, and 3000000 s ahead would be -3000000000 ms, below the minimum of -2147483648.
    const long now = QorTimeUtil::getNowSc();
    const struct {
        long server;
        int interval;
    } cases[] = {{now - 3, 3000},
                 {now, 0},
                 {now + 2, -2000},
                 {0, 2147483647},
                 {now + 3000000, -2147483647 - 1}};
    for (const auto& c : cases) {
        clock->setSeverTime(c.server);
        EXPECT_EQ(clock->getInterval(), c.interval) << c.server;
    }
}

}  // namespace
