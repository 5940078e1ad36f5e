#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Classes/View/panel/QorModifyNamePanel.h"
#include "Classes/View/panel/QorModifyPwdPanel.h"
#include "Classes/View/panel/QorOnlineRankPanel.h"
#include "engine/base/FileUtils.h"
#include "engine/testing/HeadlessApp.h"

namespace {

// The test data holds layouts of the three forms' names that lack "Panel_1".
class LayoutMissingTest : public ::testing::TestWithParam<std::function<bool()>> {
protected:
    LayoutMissingTest() {
        engine::FileUtils::instance().setSearchPaths(
            {QOR_TEST_DATA_DIR, std::string(QOR_SOURCE_DIR) + "/Resources"});
    }

    engine::testing::HeadlessApp m_app;
};

TEST_P(LayoutMissingTest, LogsTheMissingContainerAndYieldsNoView) {
    EXPECT_TRUE(GetParam()());
    EXPECT_TRUE(m_app.logContains("按钮容器加载失败了！"));
}

INSTANTIATE_TEST_SUITE_P(Views, LayoutMissingTest,
                         ::testing::Values([] { return QorModifyNamePanel::create() == nullptr; },
                                           [] { return QorModifyPwdPanel::create() == nullptr; },
                                           [] {
                                               return QorOnlineRankPanel::create(0, {}) == nullptr;
                                           }));

}  // namespace
