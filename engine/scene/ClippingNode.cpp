/*
 * Keeps a stencil node in step with the clipping node that owns it. The stencil is not in the
 * child list and gets no parent here, so the child loops in Node never reach it and each lifecycle
 * call is forwarded by hand.
 */
#include "engine/scene/ClippingNode.h"

#include <utility>

#include "engine/base/Create.h"

namespace engine {

ClippingNode::ClippingNode() = default;

ClippingNode* ClippingNode::create() {
    return create(nullptr);
}

ClippingNode* ClippingNode::create(Node* stencil) {
    return createAutoreleased<ClippingNode>(&ClippingNode::initWithStencil, stencil);
}

bool ClippingNode::initWithStencil(Node* stencil) {
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == m_stencil) {
        return;
    }
    // The old stencil is held until this method returns, so it can still exit after the new one
    // has entered.
    RefPtr<Node> old = std::move(m_stencil);
    m_stencil = stencil;
    if (m_stencil != nullptr && isRunning()) {
        m_stencil->onEnter();
    }
    if (old != nullptr && old->isRunning()) {
        old->onExit();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (m_stencil != nullptr && !m_stencil->isRunning()) {
        m_stencil->onEnter();
    }
}

void ClippingNode::onExit() {
    if (m_stencil != nullptr && m_stencil->isRunning()) {
        m_stencil->onExit();
    }
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (m_stencil != nullptr) {
        m_stencil->cleanup();
    }
    Node::cleanup();
}

}  // namespace engine
