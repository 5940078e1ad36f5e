#pragma once

#include "engine/base/Ref.h"

// The ticking clock of the online table: from its creation (by the first message of the game
// server) it posts "EVENT_CHECK_TIME" every 0.2 s for the rest of the run, and it keeps how far
// the device's clock is ahead of the server's. Main thread only.
class QorRightTimeManager : public engine::Ref {
public:
    // The clock; the first call makes it and starts the ticks.
    static QorRightTimeManager* getInstance();

    // Takes the server's time (whole seconds since the epoch) of a received message.
    void setSeverTime(long serverSeconds);
    // Device time minus server time in milliseconds (positive: the device is ahead).
    int getInterval() const { return m_nInterval; }
    // The tick: posts "EVENT_CHECK_TIME".
    void onCheck(float dt);

private:
    QorRightTimeManager();

    static QorRightTimeManager* sm_pRightTimeManager;

    int m_nInterval = 0;
};
