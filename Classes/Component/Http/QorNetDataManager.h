#pragma once

#include <string>

#include "engine/base/Ref.h"

// The memory of the online client: what the host reports at start-up and the analytics key.
// Main thread only.
class QorNetDataManager : public engine::Ref {
public:
    static QorNetDataManager* getInstance();

    virtual std::string getChannelName() const { return m_strChannelName; }
    virtual void setChannelName(std::string channelName);
    virtual std::string getVersion() const { return m_strVersion; }
    virtual void setVersion(std::string version);
    // The analytics app key: QOR_UMENG_KEY from the environment, else the built-in key.
    virtual std::string getUMKey() const { return m_strUMKey; }

private:
    QorNetDataManager();

    std::string m_strChannelName;
    std::string m_strVersion;
    std::string m_strUMKey;
};
