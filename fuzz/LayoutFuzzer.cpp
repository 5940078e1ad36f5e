// The UI layout files ("qorUI/*.ExportJson"), read by the engine's layout reader as every view
// reads its layout; a widget tree that comes out is shown for one frame on the running scene.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "fuzz/support/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzEngine& engine = []() -> FuzzEngine& {
        FuzzEngine::instance().showGameScreens();
        return FuzzEngine::instance();
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (engine::ui::Widget* widget =
            engine::ui::LayoutReader::widgetFromText(text, "qorUI/qorUI_fuzz.ExportJson")) {
        engine::Director::instance().getRunningScene()->addChild(widget);
        engine.advanceFrame();
        widget->removeFromParent();
    }
    engine.advanceFrame();
    return 0;
}
