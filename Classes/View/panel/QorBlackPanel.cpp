/*
 * Builds a nine-slice frame fitted to its text and plays it as a timed toast. Creation runs
 * through initWithText and InitLayer to getBalckPanel, which keeps the frame in m_pBack and fills
 * it with the label from setContentText. A caller then starts runOfAction, which animates that
 * stored frame and so needs a panel whose creation succeeded.
 */
#include "Classes/View/panel/QorBlackPanel.h"

#include <utility>

#include "Classes/App/QorWindowUtil.h"
#include "Classes/Data/QorTextUtil.h"
#include "engine/base/Create.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/actions/Actions.h"

namespace {

// Comes on top of the seconds given to runOfAction: a call with 2 hides the frame after about 3
// seconds.
const float kFadeSeconds = 1.0f;
const float kMargin = 10.0f;

}  // namespace

QorBlackPanel* QorBlackPanel::create(std::string text) {
    return engine::createAutoreleased<QorBlackPanel>(&QorBlackPanel::initWithText, std::move(text));
}

bool QorBlackPanel::initWithText(std::string text) {
    return engine::Layer::init() && InitLayer(std::move(text));
}

bool QorBlackPanel::InitLayer(std::string text) {
    return getBalckPanel(std::move(text)) != nullptr;
}

engine::NineSliceSprite* QorBlackPanel::getBalckPanel(std::string text) {
    m_pBack = engine::NineSliceSprite::createWithSpriteFrameName("back_9_black.png",
                                                                 engine::Rect(22, 22, 22, 22));
    if (m_pBack == nullptr) {
        return nullptr;
    }
    addChild(m_pBack);
    m_pBack->setPosition(QorWindowUtil::width / 2, QorWindowUtil::height / 2);
    m_pBack->setScale(QorWindowUtil::button_scale);

    // The text is wrapped before the label is measured, so the frame below fits the broken lines.
    engine::Label* label = setContentText(std::move(text));
    const engine::Size textSize = label->getContentSize();
    label->setHorizontalAlignment(engine::TextHAlignment::LEFT);
    label->setAnchorPoint(engine::Vec2(0, 1));
    // The anchor is the label's top left corner, so y must be the text height plus the lower
    // margin. A 200 x 60 text sits at (10, 70) in a 220 x 80 frame, with 10 free on each side.
    label->setPosition(kMargin, textSize.height + kMargin);
    m_pBack->setContentSize(
        engine::Size(textSize.width + 2 * kMargin, textSize.height + 2 * kMargin));
    m_pBack->addChild(label, 2);
    return m_pBack;
}

engine::Label* QorBlackPanel::setContentText(std::string text) {
    engine::Label* label = engine::Label::createWithSystemFont(
        QorTextUtil::getInstance()->getWarpString(std::move(text), 60), "Arial", 26);
    label->setTextColor(engine::Color4B(255, 255, 255, 255));
    return label;
}

void QorBlackPanel::runOfAction(float seconds) {
    // The layer runs the sequence, but each step is aimed at the frame, so the layer itself is
    // neither faded nor hidden.
    runAction(engine::Sequence::create({
        engine::TargetedAction::create(m_pBack, engine::Show::create()),
        engine::TargetedAction::create(m_pBack, engine::DelayTime::create(seconds)),
        engine::TargetedAction::create(m_pBack, engine::FadeOut::create(kFadeSeconds)),
        engine::TargetedAction::create(m_pBack, engine::Hide::create()),
    }));
}
