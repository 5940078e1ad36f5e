#include "Classes/View/panel/QorInfoLines.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetFinder.h"

namespace {

const char* const kLineFont = "Arial";
const float kLineSize = 34;

engine::Node* numberedChild(engine::Node* container, const char* format, int number) {
    char name[32];
    std::snprintf(name, sizeof(name), format, number);
    engine::Node* child = engine::ui::WidgetFinder::childByName(container, name);
    if (child == nullptr) {
        engine::Log::format("information layout has no \"%s\"", name);
    }
    return child;
}

}  // namespace

void QorInfoLines::findButtons(engine::Node* container, int count, engine::ui::Button** buttons) {
    for (int i = 0; i < count; ++i) {
        buttons[i] = dynamic_cast<engine::ui::Button*>(numberedChild(container, "btn_%d", i + 1));
    }
}

void QorInfoLines::addValueLines(engine::Node* container, int count, engine::Node** places,
                                 engine::Label** labels) {
    for (int i = 0; i < count; ++i) {
        places[i] = numberedChild(container, "Label_%d", i + 1);
        labels[i] = nullptr;
        if (places[i] == nullptr) {
            continue;
        }
        labels[i] = engine::Label::createWithSystemFont("", kLineFont, kLineSize, engine::Size(),
                                                        engine::TextHAlignment::LEFT,
                                                        engine::TextVAlignment::TOP);
        labels[i]->setAnchorPoint(engine::Vec2(0, 0.5f));
        places[i]->addChild(labels[i]);
    }
}
