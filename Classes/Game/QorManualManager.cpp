#include "Classes/Game/QorManualManager.h"

QorManualManager* QorManualManager::sm_pInstance = nullptr;

QorManualManager* QorManualManager::getInstance() {
    if (sm_pInstance == nullptr) {
        sm_pInstance = new QorManualManager();
    }
    return sm_pInstance;
}

int QorManualManager::pushManualItem(tagQorManualItem* item) {
    m_itemStore.push_back(*item);
    m_vecManual.push_back(&m_itemStore.back());
    return static_cast<int>(m_vecManual.size());
}

tagQorManualItem* QorManualManager::popManualItem() {
    if (m_vecManual.empty()) {
        return nullptr;
    }
    tagQorManualItem* item = m_vecManual.back();
    m_vecManual.pop_back();
    return item;
}

void QorManualManager::clearManual() {
    m_vecManual.clear();
}
