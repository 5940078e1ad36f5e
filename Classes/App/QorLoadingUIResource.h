#pragma once

// The sprite sheets every view takes its named pictures from.
class QorLoadingUIResource {
public:
    // Adds the three sheets to the sprite-frame cache, in their fixed order.
    static void LoadUIResource();
};
