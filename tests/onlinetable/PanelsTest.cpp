/*
 * Plays the online table through posted events and counts the panels in its z-order layers
 * afterwards. The desk bar is looked for on layer 2, the menu, chat, result and settings chooser
 * on layer 3, and the flag cards on layer 5. Cases that need a running game call playing first,
 * which also takes the desk bar away. A panel one step leaves open still counts in the next, so
 * the order of the posts matters.
 */
#include <string>
#include <vector>

#include "Classes/Component/Http/QorResultInfo.h"
#include "Classes/View/panel/QorDeskMatchPanel.h"
#include "Classes/View/panel/QorFunctionSetPanel.h"
#include "Classes/View/panel/QorOnlineChatPanel.h"
#include "Classes/View/panel/QorOnlineMatchInfoPanel.h"
#include "Classes/View/panel/QorOnlineMenuMenuPanel.h"
#include "Classes/View/panel/QorOnlineResultPanel.h"
#include "OnlineTableFixture.h"

namespace {

// How many views of type T are children of z-order layer `z` of the table.
template <class T>
size_t shown(int z) {
    QorZorderLayerManager* layers = QorZorderLayerManager::getInstance();
    // Any z other than 2 or 3 reads layer 5, so another layer needs its own branch here.
    engine::LayerColor* layer = z == 2   ? layers->m_pZorderLayer2
                                : z == 3 ? layers->m_pZorderLayer3
                                         : layers->m_pZorderLayer5;
    size_t count = 0;
    for (engine::Node* child : layer->getChildren()) {
        if (dynamic_cast<T*>(child) != nullptr) {
            ++count;
        }
    }
    return count;
}

size_t deskBars() {
    return shown<QorDeskMatchPanel>(2);
}

TEST_F(OnlineTableTest, WhicheverReadinessComesSecondClosesTheDeskBar) {
    const std::vector<std::vector<std::string>> orders = {
        {"EVENT_CLICK_DESK_MATCH_READY", NET_EVENT_OPPO_READY},
        {NET_EVENT_OPPO_READY, "EVENT_CLICK_DESK_MATCH_READY"},
    };
    for (const std::vector<std::string>& order : orders) {
        // These two posts reset the table for each round: the confirm brings back the bar that the
        // first order closed, and the opponent's leave clears the readiness it left behind.
        post("EVENT_CLICK_ONLINE_RESULT_CONFIRM_MENU");
        post(NET_EVENT_OPPO_LEAVE);
        ASSERT_EQ(deskBars(), 1u);
        post(order[0]);
        EXPECT_EQ(deskBars(), 1u) << order[0];
        post(order[1]);
        EXPECT_EQ(deskBars(), 0u) << order[1];
        app().advanceFrames(1);
    }
}

TEST_F(OnlineTableTest, TheResultReplacesMenuAndChatAndItsConfirmBringsTheDeskBack) {
    playing(NET_GAME_TURN_ME);
    EXPECT_EQ(deskBars(), 0u);
    // Menu and chat can stand open together, so the result has two panels to close.
    post("EVENT_CLICK_ONLINE_MATCH_MENU_BUTTON", intData(0));
    post("EVENT_CLICK_ONLINE_MATCH_CHAT_BUTTON", intData(0));
    ASSERT_EQ(shown<QorOnlineMenuMenuPanel>(3), 1u);
    ASSERT_EQ(shown<QorOnlineChatPanel>(3), 1u);

    auto* info = new QorResultInfo();
    info->nWhy = 3;
    post(NET_EVENT_RESULT, info);
    EXPECT_EQ(shown<QorOnlineMenuMenuPanel>(3), 0u);
    EXPECT_EQ(shown<QorOnlineChatPanel>(3), 0u);
    EXPECT_EQ(shown<QorOnlineResultPanel>(3), 1u);
    EXPECT_EQ(toasts().back(), "认输，游戏结束。");

    post("EVENT_CLICK_ONLINE_RESULT_CONFIRM_MENU");
    EXPECT_EQ(shown<QorOnlineResultPanel>(3), 0u);
    EXPECT_EQ(deskBars(), 1u);
    app().advanceFrames(1);
}

TEST_F(OnlineTableTest, AConfirmedResultWithTheOpponentReadyNeedsOnlyTheOwnReadiness) {
    playing(NET_GAME_TURN_ME);
    post(NET_EVENT_RESULT, new QorResultInfo());
    // The status is written straight into the opponent's data and no ready event is posted, so the
    // bar can close below only if the stored status counts.
    tableOppo()->nTableStatus = 3;
    post("EVENT_CLICK_ONLINE_RESULT_CONFIRM_MENU");
    ASSERT_EQ(deskBars(), 1u);
    post("EVENT_CLICK_DESK_MATCH_READY");
    EXPECT_EQ(deskBars(), 0u);
}

TEST_F(OnlineTableTest, TheMenuOpensOnceAndItsSettingsEntryOpensTheChooserUntilTheChainEnds) {
    playing(NET_GAME_TURN_ME);
    post("EVENT_CLICK_ONLINE_MATCH_MENU_BUTTON", intData(0));
    post("EVENT_CLICK_ONLINE_MATCH_MENU_BUTTON", intData(0));
    EXPECT_EQ(shown<QorOnlineMenuMenuPanel>(3), 1u);

    post("EVENT_CLICK_ONLINE_MENU_FUNCTION_SET");
    EXPECT_EQ(shown<QorOnlineMenuMenuPanel>(3), 0u);
    EXPECT_EQ(shown<QorFunctionSetPanel>(3), 1u);
    post("EVENT_CLICK_MENU_SYSTEMSET");
    EXPECT_EQ(shown<QorFunctionSetPanel>(3), 0u);

    post("EVENT_CLICK_ONLINE_MATCH_MENU_BUTTON", intData(0));
    post("EVENT_CLICK_ONLINE_MENU_CLOSE");
    EXPECT_EQ(shown<QorOnlineMenuMenuPanel>(3), 0u);
    app().advanceFrames(1);
}

TEST_F(OnlineTableTest, EveryAnswerOfAMenuConfirmationClosesTheMenu) {
    // In the opponent's turn a confirmed request only raises a toast, so the game stays the same
    // through all six rounds: three events, each answered with 0 (confirm) and 1 (cancel).
    playing(NET_GAME_TURN_OPPO);
    for (const char* event : {"EVENT_CLICK_ONLINE_MENU_REGRET_TIPPANEL_CONFIRM",
                              "EVENT_CLICK_ONLINE_MENU_GIVEUP_TIPPANEL_CONFIRM",
                              "EVENT_CLICK_ONLINE_MENU_DRAW_TIPPANEL_CONFIRM"}) {
        for (intptr_t pressed : {0, 1}) {
            post("EVENT_CLICK_ONLINE_MATCH_MENU_BUTTON", intData(0));
            ASSERT_EQ(shown<QorOnlineMenuMenuPanel>(3), 1u);
            post(event, intData(pressed));
            EXPECT_EQ(shown<QorOnlineMenuMenuPanel>(3), 0u) << event << " " << pressed;
        }
    }
    app().advanceFrames(1);
}

TEST_F(OnlineTableTest, TheChatButtonShowsAFreshPanelAndAChosenPhraseClosesIt) {
    playing(NET_GAME_TURN_ME);
    post("EVENT_CLICK_ONLINE_MATCH_CHAT_BUTTON", intData(0));
    post("EVENT_CLICK_ONLINE_MATCH_CHAT_BUTTON", intData(0));
    EXPECT_EQ(shown<QorOnlineChatPanel>(3), 1u);
    post("EVENT_PLAYER_SELECT_ONLINE_CHAT_TEXT", intData(1));
    EXPECT_EQ(shown<QorOnlineChatPanel>(3), 0u);
    EXPECT_EQ(nextAction(), R"({"type":"chat","value":{"chatId":1}})");
    app().advanceFrames(1);
}

TEST_F(OnlineTableTest, TouchingAFlagTwiceLeavesOneCard) {
    for (const char* flag :
         {"EVENT_CLICK_ONLINE_PLAYER_MATCH_FLAG", "EVENT_CLICK_ONLINE_OPPO_MATCH_FLAG"}) {
        // Nothing closes the card between the two flags, so a count of 1 after the second flag
        // also means that the opponent's card replaced the player's.
        post(flag, intData(0));
        post(flag, intData(0));
        EXPECT_EQ(shown<QorOnlineMatchInfoPanel>(5), 1u) << flag;
    }
    app().advanceFrames(1);
}

TEST_F(OnlineTableTest, LeavingWithEveryPanelOpenClosesThemAll) {
    playing(NET_GAME_TURN_ME);
    post("EVENT_CLICK_ONLINE_MATCH_CHAT_BUTTON", intData(0));
    post("EVENT_CLICK_ONLINE_OPPO_MATCH_FLAG", intData(0));
    // The result closes the chat opened above, and the settings entry swaps the menu for the
    // chooser, so layer 3 holds the result and the chooser when the player leaves.
    post(NET_EVENT_RESULT, new QorResultInfo());
    post("EVENT_CLICK_ONLINE_MATCH_MENU_BUTTON", intData(0));
    post("EVENT_CLICK_ONLINE_MENU_FUNCTION_SET");
    QorZorderLayerManager* layers = QorZorderLayerManager::getInstance();
    engine::LayerColor* strips = layers->m_pZorderLayer2;
    engine::LayerColor* popups = layers->m_pZorderLayer3;
    // Leaving switches the scene, which can drop the last reference to these layers. The extra
    // references keep them readable for the checks and are given back right after.
    strips->retain();
    popups->retain();
    post("EVENT_CLICK_DESK_MATCH_LEAVE");
    EXPECT_TRUE(strips->getChildren().empty());
    EXPECT_TRUE(popups->getChildren().empty());
    strips->release();
    popups->release();
    app().advanceSeconds(2);
}

}  // namespace
