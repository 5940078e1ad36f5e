#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "Classes/View/panel/QorModifyNamePanel.h"
#include "Classes/View/panel/QorModifyPwdPanel.h"
#include "Classes/View/panel/QorOnlineRankPanel.h"
#include "engine/base/FileUtils.h"
#include "engine/testing/HeadlessApp.h"

namespace {

struct FormCase {
    const char* name;
    std::function<bool()> yieldsNoView;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FormCase& c, std::ostream* os) {
    *os << c.name;
}

// The test data holds layouts of the three forms' names that lack "Panel_1".
class LayoutMissingTest : public ::testing::TestWithParam<FormCase> {
protected:
    LayoutMissingTest() {
        engine::FileUtils::instance().setSearchPaths(
            {QOR_TEST_DATA_DIR, std::string(QOR_SOURCE_DIR) + "/Resources"});
    }

    engine::testing::HeadlessApp m_app;
};

TEST_P(LayoutMissingTest, LogsTheMissingContainerAndYieldsNoView) {
    EXPECT_TRUE(GetParam().yieldsNoView());
    EXPECT_TRUE(m_app.logContains("按钮容器加载失败了！"));
}

INSTANTIATE_TEST_SUITE_P(
    Views, LayoutMissingTest,
    ::testing::Values(
        FormCase{"nickname form", [] { return QorModifyNamePanel::create() == nullptr; }},
        FormCase{"password form", [] { return QorModifyPwdPanel::create() == nullptr; }},
        FormCase{"rank list", [] { return QorOnlineRankPanel::create(0, {}) == nullptr; }}));

}  // namespace
