#include "Classes/Component/Http/QorRightTimeManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Classes/Component/Socket/QorNetEventDefine.h"
#include "Classes/Data/QorTimeUtil.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace {

const float CHECK_INTERVAL = 0.2f;

}  // namespace

QorRightTimeManager* QorRightTimeManager::sm_pRightTimeManager = nullptr;

QorRightTimeManager* QorRightTimeManager::getInstance() {
    if (sm_pRightTimeManager == nullptr) {
        sm_pRightTimeManager = new QorRightTimeManager();
    }
    return sm_pRightTimeManager;
}

QorRightTimeManager::QorRightTimeManager() {
    engine::Director::instance().getScheduler().schedule(this, &QorRightTimeManager::onCheck,
                                                         CHECK_INTERVAL, false);
}

void QorRightTimeManager::setSeverTime(long serverSeconds) {
    // A server time far off (a head without one reads as 0) would not fit in 32 bits: the
    // difference is taken in 64 bits and held at the ends of the int range.
    const int64_t millis =
        (static_cast<int64_t>(QorTimeUtil::getNowSc()) - static_cast<int64_t>(serverSeconds)) *
        1000;
    const int64_t lowest = std::numeric_limits<int>::min();
    const int64_t highest = std::numeric_limits<int>::max();
    m_nInterval = static_cast<int>(std::clamp(millis, lowest, highest));
}

void QorRightTimeManager::onCheck(float) {
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(EVENT_CHECK_TIME);
}
