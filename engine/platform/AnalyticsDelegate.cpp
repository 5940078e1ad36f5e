/*
 * Passes each scheduled tick to the shared frame counter, ignoring its length.
 */
#include "engine/platform/AnalyticsDelegate.h"

#include "engine/platform/Analytics.h"

namespace engine {

void AnalyticsDelegate::mainloop(float /*dt*/) {
    Analytics::instance().frameUpdate();
}

}  // namespace engine
