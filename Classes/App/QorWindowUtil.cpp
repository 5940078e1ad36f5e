/*
 * Derives the layout scales from the window size, so the director must have its view before this
 * runs.
 */
#include "Classes/App/QorWindowUtil.h"

#include "engine/base/Geometry.h"
#include "engine/scene/Director.h"

namespace {

const float kDesignWidth = 640.0f;
const float kDesignHeight = 960.0f;

}  // namespace

float QorWindowUtil::width = 0.0f;
float QorWindowUtil::height = 0.0f;
float QorWindowUtil::scale_x = 0.0f;
float QorWindowUtil::scale_y = 0.0f;
bool QorWindowUtil::isWide = false;
float QorWindowUtil::button_scale = 0.0f;

void QorWindowUtil::DoInit() {
    const engine::Size& size = engine::Director::instance().getWinSize();
    width = size.width;
    height = size.height;
    scale_x = width / kDesignWidth;
    scale_y = height / kDesignHeight;
    // A 1280 x 960 window has scales 2 and 1: it is wide and button_scale is 1. Equal scales count
    // as wide too.
    isWide = scale_y <= scale_x;
    button_scale = isWide ? scale_y : scale_x;
}
