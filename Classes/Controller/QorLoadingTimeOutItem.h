#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

// A pending call-back of the loading overlay's time-out: a member function without arguments
// and the object to call it on. The object is kept alive until the item goes.
class QorLoadingTimeOutItem : public engine::Ref {
public:
    // A member function of an engine object, taking and returning nothing.
    using SEL_CallFunc = void (engine::Ref::*)();

    QorLoadingTimeOutItem(engine::Ref* target, SEL_CallFunc callback);
    ~QorLoadingTimeOutItem() override;

    // Calls the call-back on the target, when both are set.
    void call();

private:
    engine::RefPtr<engine::Ref> m_pTarget;
    SEL_CallFunc m_pCallback;
};
