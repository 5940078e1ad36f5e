#include "engine/scene/ClippingNode.h"

#include "engine/base/Create.h"

namespace engine {

ClippingNode::ClippingNode() = default;

ClippingNode::~ClippingNode() {
    if (m_stencil != nullptr) {
        m_stencil->release();
    }
}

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
    if (stencil != nullptr) {
        stencil->retain();
        if (isRunning()) {
            stencil->onEnter();
        }
    }
    if (m_stencil != nullptr) {
        if (m_stencil->isRunning()) {
            m_stencil->onExit();
        }
        m_stencil->release();
    }
    m_stencil = stencil;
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
