#include "Classes/View/panel/QorInfoLines.h"

#include "Classes/View/panel/QorPanelLayout.h"
#include "engine/scene/Label.h"

namespace {

const char* const kLineFont = "Arial";

}  // namespace

void QorInfoLines::addValueLines(engine::Node* container, int count, engine::Node** places,
                                 engine::Label** labels, const char* format, float fontSize) {
    for (int i = 0; i < count; ++i) {
        places[i] = QorPanelLayout::numberedChild(container, format, i + 1);
        labels[i] = nullptr;
        if (places[i] == nullptr) {
            continue;
        }
        labels[i] = engine::Label::createWithSystemFont("", kLineFont, fontSize);
        labels[i]->setAnchorPoint(engine::Vec2(0, 0.5f));
        places[i]->addChild(labels[i]);
    }
}
