/*
 * Opens the account and personal pages in turn, with animation on and then off, and compares where
 * the panel starts with where it rests. Each opener returns a closer that owns the controller,
 * kept in m_close so that an aborted test still closes its page.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "Classes/Controller/QorPersonalInfoPanelController.h"
#include "Classes/Controller/QorPlayerInfoPanelController.h"
#include "HallInfoFixture.h"

namespace {

// Opens one of the two information pages and returns what closes it.
struct PageCase {
    const char* name;
    std::function<std::function<void()>()> open;
};

template <class Controller, class... Args>
std::function<void()> openPage(Args... args) {
    // The closure takes over the reference from create(). It must run once, with destroy() ahead
    // of release(), since release() may free the controller.
    Controller* controller = Controller::create(args...);
    return [controller] {
        controller->destroy();
        controller->release();
    };
}

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class PopUpSlideTest : public HallInfoFixture, public ::testing::WithParamInterface<PageCase> {
protected:
    ~PopUpSlideTest() override {
        if (m_close) {
            m_close();
        }
    }

    // Looks the panel up afresh on each call and gives null when no single page is shown.
    engine::Node* frame() const {
        return shownView() != nullptr ? shownView()->getDescendantByName("Panel_1") : nullptr;
    }

    std::function<void()> m_close;
};

TEST_P(PopUpSlideTest, ThePageSlidesInFromTheRightOnlyWhenAnimationIsOn) {
    for (bool animate : {true, false}) {
        // Set before opening, because the starting position is read before any time passes.
        QorGlobalDefine::shared()->setAllowRunAction(animate);
        m_close = GetParam().open();
        ASSERT_NE(frame(), nullptr);
        const engine::Vec2 start = frame()->getPosition();
        app().advanceSeconds(0.7);
        const engine::Vec2 place = frame()->getPosition();
        const float width = frame()->getContentSize().width;
        // With animation the panel starts one full width to the right of its resting place;
        // without it, the two positions match.
        EXPECT_FLOAT_EQ(start.x, animate ? place.x + width : place.x) << animate;
        EXPECT_FLOAT_EQ(start.y, place.y);
        m_close();
        // Keeps the destructor from running the closer again on a released controller.
        m_close = nullptr;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PopUpSlideTest,
    ::testing::Values(PageCase{"Account", [] { return openPage<QorPlayerInfoPanelController>(); }},
                      PageCase{"Personal",
                               [] { return openPage<QorPersonalInfoPanelController>(-1); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
