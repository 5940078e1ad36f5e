#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace engine {

// Values made on demand and kept while they are used, counted in drawn frames: what the frame
// being drawn uses is always kept; of the rest, what was not used in the last `keepFrames`
// frames is dropped, and only the `keepIdle` most recently used stay. Whatever is drawn, the
// cache holds at most one frame's values and `keepIdle` more, however many different ones the
// frames before needed (every size of text a live resize showed, say).
template <typename Key, typename Value>
class RecentUseCache {
public:
    // `release` frees a value the cache drops or is destroyed with.
    RecentUseCache(unsigned long keepFrames, size_t keepIdle, std::function<void(Value&)> release)
        : m_keepFrames(keepFrames), m_keepIdle(keepIdle), m_release(std::move(release)) {}
    ~RecentUseCache() { clear(); }
    RecentUseCache(const RecentUseCache&) = delete;
    RecentUseCache& operator=(const RecentUseCache&) = delete;

    // The value kept for `key`, marked as used in this frame; null when none is kept.
    Value* find(const Key& key) {
        auto found = m_entries.find(key);
        if (found == m_entries.end()) {
            return nullptr;
        }
        found->second.lastUsed = m_frame;
        return &found->second.value;
    }
    // Keeps `value` for `key` (which has none), used in this frame.
    Value& add(const Key& key, Value value) {
        return m_entries.emplace(key, Entry{std::move(value), m_frame}).first->second.value;
    }
    // Ends the frame: drops what the rules above no longer keep.
    void endFrame() {
        std::vector<typename Entries::iterator> idle;
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            unsigned long unused = m_frame - it->second.lastUsed;
            if (unused >= m_keepFrames && unused > 0) {
                it = drop(it);
            } else {
                if (unused > 0) {
                    idle.push_back(it);
                }
                ++it;
            }
        }
        if (idle.size() > m_keepIdle) {
            std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) {
                return a->second.lastUsed > b->second.lastUsed;
            });
            for (size_t i = m_keepIdle; i < idle.size(); ++i) {
                drop(idle[i]);
            }
        }
        ++m_frame;
    }
    // How many values are kept.
    size_t size() const { return m_entries.size(); }
    // Drops every value.
    void clear() {
        while (!m_entries.empty()) {
            drop(m_entries.begin());
        }
    }

private:
    struct Entry {
        Value value;
        unsigned long lastUsed;
    };
    using Entries = std::map<Key, Entry>;

    typename Entries::iterator drop(typename Entries::iterator it) {
        m_release(it->second.value);
        return m_entries.erase(it);
    }

    unsigned long m_keepFrames;
    size_t m_keepIdle;
    std::function<void(Value&)> m_release;
    Entries m_entries;
    unsigned long m_frame = 0;
};

}  // namespace engine
