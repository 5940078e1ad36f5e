/*
 * Allocates both room records with the server record and deletes them together with it.
 */
#include "Classes/Component/Http/QorSeverInfo.h"

QorSeverInfo::QorSeverInfo()
    : nPort(0), pOrdinaryRoom(new QorTableInfo()), pMasterRoom(new QorTableInfo()) {}

QorSeverInfo::~QorSeverInfo() {
    delete pOrdinaryRoom;
    delete pMasterRoom;
}
