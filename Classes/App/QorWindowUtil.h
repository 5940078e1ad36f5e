#pragma once

// Window metrics against the 640 x 960 design page, set once at start-up and read by every view:
// backgrounds stretch by the two scales, panels and buttons scale by `button_scale`.
class QorWindowUtil {
public:
    // Reads the window size and sets every metric.
    static void DoInit();

    static float width;
    static float height;
    static float scale_x;
    static float scale_y;
    // Whether the window is as wide as the design page in proportion, or wider.
    static bool isWide;
    // The smaller of the two scales.
    static float button_scale;
};
