/*
 * Fills the shared sprite-frame cache with three sheets at launch, before the main menu's layer is
 * fetched.
 */
#include "Classes/App/QorLoadingUIResource.h"

#include "engine/scene/SpriteFrameCache.h"

void QorLoadingUIResource::LoadUIResource() {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::instance();
    cache.addSpriteFramesWithFile("qorUI/Resource1.plist");
    cache.addSpriteFramesWithFile("qorUI/Resource2.plist");
    cache.addSpriteFramesWithFile("asset1.plist");
}
