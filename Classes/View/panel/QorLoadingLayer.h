#pragma once

#include "engine/scene/Layer.h"

// The busy overlay: a full-window layout with a spinner at the window centre.
class QorLoadingLayer : public engine::Layer {
public:
    // A new, autoreleased overlay; null when its layout lacks the spinner.
    static QorLoadingLayer* create();

    bool InitLayer();
    // Turns the spinner for ever, 30 degrees every 0.05 s.
    void waitting();

private:
    bool initOverlay();

    engine::Node* m_pLoading = nullptr;
};
