/*
 * Reads layouts straight onto a panel, finds named or numbered children in them, and computes
 * where the design page stands in the window. The lookups build on each other: findButtons formats
 * through numberedChild, which ends in namedChild, where a missing name is logged.
 */
#include "Classes/View/panel/QorPanelLayout.h"

#include <cstdio>

#include "Classes/App/QorWindowUtil.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetFinder.h"

engine::Node* QorPanelLayout::addContainer(engine::Node* panel, const char* layout,
                                           const char* containerName, const char* failure) {
    engine::ui::Widget* root = engine::ui::LayoutReader::widgetFromFile(layout);
    if (root != nullptr) {
        // The root joins the panel before the container is looked up, so it stays a child of the
        // panel even when null is returned.
        panel->addChild(root);
    }
    engine::Node* container = engine::ui::WidgetFinder::childByName(root, containerName);
    if (container == nullptr) {
        engine::Log::write(failure);
    }
    return container;
}

engine::Node* QorPanelLayout::namedChild(engine::Node* container, const char* name) {
    engine::Node* child = engine::ui::WidgetFinder::childByName(container, name);
    if (child == nullptr) {
        engine::Log::format("panel layout has no \"%s\"", name);
    }
    return child;
}

engine::Node* QorPanelLayout::numberedChild(engine::Node* container, const char* format,
                                            int number) {
    char name[32];
    std::snprintf(name, sizeof(name), format, number);
    return namedChild(container, name);
}

void QorPanelLayout::findButtons(engine::Node* container, int count, engine::ui::Button** buttons) {
    for (int i = 0; i < count; ++i) {
        // The cast also turns a child of another widget type into null, so callers must check each
        // entry before use.
        buttons[i] = dynamic_cast<engine::ui::Button*>(numberedChild(container, "btn_%d", i + 1));
    }
}

// In a window of 1280 by 1920 with scale 1.5 the page measures 960 by 1440, so its corner is at
// (160, 240). A page larger than the window gives negative coordinates and overhangs equally on
// both sides.
engine::Vec2 QorPanelLayout::pageOrigin() {
    const float scale = QorWindowUtil::button_scale;
    return engine::Vec2((QorWindowUtil::width - PAGE_WIDTH * scale) / 2,
                        (QorWindowUtil::height - PAGE_HEIGHT * scale) / 2);
}

void QorPanelLayout::placeOnPage(engine::Node* layer) {
    // The corner anchor makes the position mean the lower left corner, which is what pageOrigin
    // returns.
    layer->setAnchorPoint(engine::Vec2(0, 0));
    layer->setScale(QorWindowUtil::button_scale);
    layer->setPosition(pageOrigin());
}
