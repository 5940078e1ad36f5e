#include "Classes/Controller/QorLoadingTimeOutItem.h"

QorLoadingTimeOutItem::QorLoadingTimeOutItem(engine::Ref* target, SEL_CallFunc callback)
    : m_pTarget(target), m_pCallback(callback) {
    if (m_pTarget != nullptr) {
        m_pTarget->retain();
    }
}

QorLoadingTimeOutItem::~QorLoadingTimeOutItem() {
    if (m_pTarget != nullptr) {
        m_pTarget->release();
    }
}

void QorLoadingTimeOutItem::call() {
    if (m_pTarget != nullptr && m_pCallback != nullptr) {
        (m_pTarget->*m_pCallback)();
    }
}
