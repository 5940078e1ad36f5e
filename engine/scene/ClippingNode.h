#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

// A node whose children show only where its stencil node is drawn (or, inverted, only where it
// is not). A stencil pixel counts when its alpha is above the alpha threshold.
class ClippingNode : public Node {
public:
    ClippingNode();

    // A new, autoreleased clipping node without a stencil.
    static ClippingNode* create();
    // A new, autoreleased clipping node with `stencil`.
    static ClippingNode* create(Node* stencil);
    // Sets up with `stencil` (may be null).
    bool initWithStencil(Node* stencil);

    // Sets the stencil node (retained; it enters and exits with this node).
    void setStencil(Node* stencil);
    // The stencil node; null when none.
    Node* getStencil() const { return m_stencil.get(); }
    // Shows the children outside the stencil instead of inside.
    void setInverted(bool inverted) { m_inverted = inverted; }
    // Whether the children show outside the stencil.
    bool isInverted() const { return m_inverted; }
    // Sets the stencil alpha (0..1) a pixel must exceed to count; 1 counts every drawn pixel.
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
    // The stencil alpha threshold.
    float getAlphaThreshold() const { return m_alphaThreshold; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

private:
    RefPtr<Node> m_stencil;
    bool m_inverted = false;
    float m_alphaThreshold = 1;
};

}  // namespace engine
