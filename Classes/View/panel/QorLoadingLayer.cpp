#include "Classes/View/panel/QorLoadingLayer.h"

#include <vector>

#include "Classes/App/QorWindowUtil.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/actions/Actions.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetFinder.h"

namespace {

const int kStepsPerRound = 6;
const float kStepDegrees = 30.0f;
const float kStepSeconds = 0.05f;

}  // namespace

QorLoadingLayer* QorLoadingLayer::create() {
    return engine::createAutoreleased<QorLoadingLayer>(&QorLoadingLayer::initOverlay);
}

bool QorLoadingLayer::initOverlay() {
    return engine::Layer::init() && InitLayer();
}

bool QorLoadingLayer::InitLayer() {
    engine::ui::Widget* root =
        engine::ui::LayoutReader::widgetFromFile("qorUI/qorUI_loading.ExportJson");
    if (engine::Node* background = engine::ui::WidgetFinder::childByName(root, "Panel_1")) {
        background->setScale(QorWindowUtil::scale_x, QorWindowUtil::scale_y);
    }
    m_pLoading = engine::ui::WidgetFinder::childByName(root, "loading");
    if (m_pLoading == nullptr) {
        engine::Log::write("资源加载失败了！");
        return false;
    }
    m_pLoading->setScale(QorWindowUtil::button_scale);
    m_pLoading->setPosition(QorWindowUtil::width / 2, QorWindowUtil::height / 2);
    addChild(root);
    waitting();
    return true;
}

void QorLoadingLayer::waitting() {
    m_pLoading->stopAllActions();
    std::vector<engine::FiniteTimeAction*> steps;
    for (int i = 0; i < kStepsPerRound; ++i) {
        steps.push_back(engine::RotateBy::create(0, kStepDegrees));
        steps.push_back(engine::DelayTime::create(kStepSeconds));
    }
    m_pLoading->runAction(engine::RepeatForever::create(engine::Sequence::create(steps)));
}
