#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/event/EventListenerSet.h"

class QorGameInfoPanel;
class QorUserInfo;

// Drives one player's strip at the online table: shows it on the strips' layer, fills it from
// the online records, passes the clocks and the bubble on, and sets its flag from the player's
// colour when a game begins. The opponent's and the own strip controllers differ only in which
// strip they show and whose record they read.
class QorGameInfoPanelController : public engine::Ref {
public:
    // Shows `text` as the strip's game clock.
    void setRoundTime(const std::string& text);
    // Shows `text` as the strip's step clock.
    void setActionTime(const std::string& text);
    void showReady();
    void showCountDown(int seconds);
    void hideCountDown();
    void setBtnEnable(bool enabled);

    void addEventListener();
    void removeEventListener();
    // Stops listening and takes the strip off its layer; the controller is not used again.
    void destroy();

protected:
    // Where the record of the strip's player lives.
    using UserSource = QorUserInfo* (*)();

    explicit QorGameInfoPanelController(UserSource user);
    // Places `panel` (may be null) at `position`, scaled to the window, on the strips' layer.
    void createPanel(QorGameInfoPanel* panel, const engine::Vec2& position);
    void destroyPanel();
    // Fills nickname, score, both clocks and the flag from the records.
    void updateInfo();
    void hideBubble();

private:
    void onGameBegin();

    const UserSource m_userSource;
    engine::EventListenerSet m_listeners;
    engine::EventListenerCustom* m_pListener;
    QorGameInfoPanel* m_pPanel;
};
