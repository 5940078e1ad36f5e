#include <gtest/gtest.h>

#include <vector>

#include "engine/render/RecentUseCache.h"

using engine::RecentUseCache;

namespace {

// A cache of ints by int that notes which values it released, in order.
struct NotedCache {
    NotedCache(unsigned long keepFrames, size_t keepIdle)
        : cache(keepFrames, keepIdle, [this](int& value) { released.push_back(value); }) {}

    std::vector<int> released;
    RecentUseCache<int, int> cache;
};

}  // namespace

TEST(RecentUseCache, AValueUnusedForTheKeptFramesIsDropped) {
    NotedCache noted(3, 10);
    noted.cache.add(1, 1);
    noted.cache.add(2, 2);
    noted.cache.endFrame();
    for (int frame = 1; frame <= 3; ++frame) {
        ASSERT_NE(noted.cache.find(2), nullptr);
        EXPECT_TRUE(noted.released.empty()) << frame;
        noted.cache.endFrame();
    }
    // Three frames did without 1: it went at the end of the third; 2 stays.
    EXPECT_EQ(noted.released, std::vector<int>({1}));
    EXPECT_EQ(noted.cache.find(1), nullptr);
    EXPECT_EQ(*noted.cache.find(2), 2);
}

TEST(RecentUseCache, WhatAFrameUsesStaysAndOfTheRestOnlyTheMostRecentlyUsed) {
    NotedCache noted(100, 2);
    // Five values drawn in one frame are all kept, beyond the limit of idle ones.
    for (int value = 0; value < 5; ++value) {
        noted.cache.add(value, value);
    }
    noted.cache.endFrame();
    EXPECT_EQ(noted.cache.size(), 5u);
    EXPECT_TRUE(noted.released.empty());
    noted.cache.clear();
    noted.released.clear();

    // Each frame uses 100 and a new value (a resize's new text size): of the others, the two
    // most recently used stay.
    noted.cache.add(100, 100);
    for (int frame = 0; frame < 6; ++frame) {
        ASSERT_NE(noted.cache.find(100), nullptr);
        noted.cache.add(frame, frame);
        noted.cache.endFrame();
        EXPECT_EQ(noted.cache.size(), frame < 2 ? frame + 2u : 4u) << frame;
    }
    EXPECT_EQ(noted.released, std::vector<int>({0, 1, 2}));
    for (int kept : {3, 4, 5, 100}) {
        EXPECT_NE(noted.cache.find(kept), nullptr) << kept;
    }
}

TEST(RecentUseCache, ClearingAndDestroyingReleaseEachValueOnce) {
    std::vector<int> released;
    {
        RecentUseCache<int, int> cache(1, 0,
                                       [&released](int& value) { released.push_back(value); });
        cache.add(1, 1);
        cache.clear();
        EXPECT_EQ(cache.size(), 0u);
        cache.add(2, 2);
        cache.add(3, 3);
        cache.endFrame();
    }
    EXPECT_EQ(released, std::vector<int>({1, 2, 3}));
}
