#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "Classes/View/panel/QorGraphicSetPanel.h"
#include "Classes/View/panel/QorSetPanel.h"
#include "Classes/View/panel/QorSoundSetPanel.h"
#include "Classes/View/panel/UINewGamePanel.h"
#include "SettingsPageFixture.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"

namespace {

// A page that shows its title on the title plate of its layout.
struct TitledPage {
    const char* name;
    std::function<engine::Node*()> create;
    const char* container;
    const char* place;  // the title's place, a text standing on the plate
    const char* title;
};

void PrintTo(const TitledPage& page, std::ostream* os) {
    *os << page.name;
}

class PageTitleTest : public SettingsPageFixture, public ::testing::WithParamInterface<TitledPage> {
protected:
    // The title as drawn: its world rectangle and colour; fails when it is not drawn once.
    static engine::DrawItem drawnTitle(const std::string& title) {
        engine::DrawItem found;
        int count = 0;
        for (const engine::DrawItem& item :
             engine::DrawListBuilder::buildFrame(engine::Director::instance())) {
            if (item.kind == engine::DrawItem::Kind::TEXT && item.text == title) {
                found = item;
                ++count;
            }
        }
        EXPECT_EQ(count, 1) << title;
        return found;
    }

    // The picture of the layout on which `place` stands.
    static engine::Node* plateUnder(engine::Node* container, engine::Node* place) {
        const engine::Vec2 at = place->convertToWorldSpace(place->getAnchorPointInPoints());
        for (engine::Node* child : container->getChildren()) {
            if (dynamic_cast<engine::ui::ImageView*>(child) != nullptr &&
                child->getBoundingBoxInWorld().containsPoint(at)) {
                return child;
            }
        }
        return nullptr;
    }
};

// Every page title sits in the middle of its plate in the title green, whether the page writes
// it into the layout's text or puts a label of its own on it.
TEST_P(PageTitleTest, TheTitleSitsCentredOnItsPlateInTheTitleColour) {
    const TitledPage& page = GetParam();
    engine::Node* view = page.create();
    ASSERT_NE(view, nullptr);
    popUpLayer()->addChild(view);
    app().advanceSeconds(0.7);  // slid into place
    engine::Node* container = view->getDescendantByName(page.container);
    ASSERT_NE(container, nullptr);
    engine::Node* place = container->getChildByName(page.place);
    ASSERT_NE(place, nullptr);
    engine::Node* plate = plateUnder(container, place);
    ASSERT_NE(plate, nullptr);

    const engine::DrawItem title = drawnTitle(page.title);
    const engine::Rect drawn = title.transform.applyToRect(title.quad);
    const engine::Rect plateArea = plate->getBoundingBoxInWorld();
    EXPECT_NEAR(drawn.getMidX(), plateArea.getMidX(), 1.0f);
    EXPECT_NEAR(drawn.getMidY(), plateArea.getMidY(), 4.0f);
    EXPECT_TRUE(plateArea.containsPoint(drawn.origin)) << "lower-left corner";
    EXPECT_TRUE(plateArea.containsPoint(engine::Vec2(drawn.getMaxX(), drawn.getMaxY())))
        << "upper-right corner";
    EXPECT_EQ(title.color, engine::Color4B(117, 176, 136, 255));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageTitleTest,
    ::testing::Values(TitledPage{"NewGame", [] { return UINewGamePanel::create(); }, "Panel_16",
                                 "label_title", "新局"},
                      TitledPage{"Sound", [] { return QorSoundSetPanel::create(); }, "Panel_1",
                                 "Label_title", "声音设置"},
                      TitledPage{"GameSettings", [] { return QorSetPanel::create(); }, "Panel_1",
                                 "Label_title", "游戏设置"},
                      TitledPage{"Graphics", [] { return QorGraphicSetPanel::create(); },
                                 "Panel_16", "label_title", "图像设置"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
