/*
 * Holds a reference to the target beside a member function pointer, and calls it only when neither
 * is null.
 */
#include "Classes/Controller/QorLoadingTimeOutItem.h"

QorLoadingTimeOutItem::QorLoadingTimeOutItem(engine::Ref* target, SEL_CallFunc callback)
    : m_pTarget(target), m_pCallback(callback) {}

QorLoadingTimeOutItem::~QorLoadingTimeOutItem() = default;

void QorLoadingTimeOutItem::call() {
    if (m_pTarget != nullptr && m_pCallback != nullptr) {
        (m_pTarget.get()->*m_pCallback)();
    }
}
