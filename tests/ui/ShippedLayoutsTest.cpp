#include <filesystem>
#include <string>

#include "UiFixture.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/LayoutReader.h"

using namespace engine;
using namespace engine::ui;

// Every layout the game ships reads whole, with every picture it names found.
TEST_F(UiTest, EveryShippedLayoutLoadsWithItsPictures) {
    const std::string resources = std::string(QOR_SOURCE_DIR) + "/Resources/";
    FileUtils::instance().setSearchPaths({resources});
    for (const char* sheet : {"qorUI/Resource1.plist", "qorUI/Resource2.plist", "asset1.plist"}) {
        ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile(sheet)) << sheet;
    }
    int layouts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(resources + "qorUI")) {
        if (entry.path().extension() != ".ExportJson") {
            continue;
        }
        std::string name = "qorUI/" + entry.path().filename().string();
        SCOPED_TRACE(name);
        size_t before = app.logLines().size();
        EXPECT_NE(LayoutReader::widgetFromFile(name), nullptr);
        // Font files are the font library's business; anything else logged is a fault.
        auto lines = app.logLines();
        for (size_t i = before; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].rfind("Label:", 0), 0u) << lines[i];
        }
        ++layouts;
    }
    EXPECT_GT(layouts, 0);
}
