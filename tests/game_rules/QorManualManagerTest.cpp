/*
 * Exercises the move record of QorManualManager: changing it, saving it through QorLocalDataIO,
 * and checking it against a board size. The manager, the holder and the settings are shared
 * objects reached through static getters, so what one step leaves in them decides what the next
 * one sees. Saving and loading depend on the scene type, grid size and first player in
 * QorGlobalDefine, which the LocalManualTest fixture sets before each test body.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Data/QorGlobalDefine.h"
#include "Classes/Data/QorLocalDataIO.h"
#include "Classes/Game/QorManualManager.h"
#include "engine/base/Log.h"

namespace {

// One local item is pushed three times, with nX changed to 9 before the last push. The recorded 3,
// 3, 9 show that a push copies the values of that moment. The record must be empty at the start,
// since the first push has to answer 1.
TEST(QorManualManager, PushesIndependentCopiesAndAnswersTheStepNumber) {
    QorManualManager* manual = QorManualManager::getInstance();
    tagQorManualItem item{STONE_COLOR_BLACK, 3, 4};
    EXPECT_EQ(manual->pushManualItem(&item), 1);
    EXPECT_EQ(manual->pushManualItem(&item), 2);
    item.nX = 9;
    EXPECT_EQ(manual->pushManualItem(&item), 3);
    const std::vector<tagQorManualItem*>& record = *manual->getManual();
    ASSERT_EQ(record.size(), 3u);
    EXPECT_NE(record[0], &item);
    EXPECT_NE(record[0], record[1]);
    EXPECT_EQ(record[0]->nX, 3);
    EXPECT_EQ(record[1]->nX, 3);
    EXPECT_EQ(record[2]->nX, 9);

    tagQorManualItem* newest = manual->popManualItem();
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->nX, 9);
    item.nColor = STONE_COLOR_WHITE;
    // Two items remain after the pop, so the answer is 3 again: it follows the record's size, not
    // the number of pushes made.
    EXPECT_EQ(manual->pushManualItem(&item), 3);
    // An item that left the record stays alive: the saved copy of the record may point to it.
    EXPECT_EQ(newest->nX, 9);
    EXPECT_EQ(newest->nColor, STONE_COLOR_BLACK);
}

TEST(QorManualManager, PopAndClearOfAnEmptyRecordAreHarmless) {
    QorManualManager* manual = QorManualManager::getInstance();
    EXPECT_EQ(manual->popManualItem(), nullptr);
    manual->clearManual();
    EXPECT_TRUE(manual->getManual()->empty());
    tagQorManualItem item{STONE_COLOR_BLACK, 1, 1};
    manual->pushManualItem(&item);
    manual->clearManual();
    EXPECT_TRUE(manual->getManual()->empty());
    EXPECT_EQ(manual->pushManualItem(&item), 1);
}

}  // namespace

namespace {

class LocalManualTest : public ::testing::Test {
protected:
    LocalManualTest()
        : manual(QorManualManager::getInstance()), settings(QorGlobalDefine::shared()) {
        settings->setGameSceneType(SCENE_HUMAN_COMPUTER);
        settings->setHCGridNumType(GRID_NUM_13);
        settings->setHCFirstPlayer(FIRST_PLAYER_COMPUTER);
    }

    void push(int colour, int x, int y) {
        tagQorManualItem item{colour, x, y};
        manual->pushManualItem(&item);
    }

    QorManualManager* manual;
    QorGlobalDefine* settings;
};

TEST_F(LocalManualTest, SavingHandsTheRecordWithTheScenesSettingsToTheHolder) {
    push(STONE_COLOR_BLACK, 6, 6);
    push(STONE_COLOR_WHITE, 5, 5);
    manual->saveManualToLocal();
    QorLocalDataIO* localData = QorLocalDataIO::getInstance();
    const std::vector<tagQorManualItem*>* saved = localData->getManualFromLocal();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(*saved, *manual->getManual()) << "the holder shares the record's items";
    EXPECT_EQ(localData->getManualGridNumFromLocal(), GRID_NUM_13);
    EXPECT_EQ(localData->getManualFirstFromLocal(), FIRST_PLAYER_COMPUTER);
    EXPECT_EQ(manual->getLocalManual(), saved);
    EXPECT_EQ(manual->getLocalManual()->size(), 2u);
}

// Null means that the current scene has no local record; an empty list means that it may have one
// but nothing was saved.
TEST_F(LocalManualTest, SavingOutsideTheOfflineGamesChangesNothing) {
    settings->setGameSceneType(SCENE_MAIN_MENU);
    push(STONE_COLOR_BLACK, 6, 6);
    manual->saveManualToLocal();
    EXPECT_EQ(manual->getLocalManual(), nullptr);
    settings->setGameSceneType(SCENE_HUMAN_COMPUTER);
    EXPECT_TRUE(manual->getLocalManual()->empty());
}

// Both getters also write: each puts the saved value back into the settings. The settings are
// changed after the save so that leftover values cannot satisfy the checks.
TEST_F(LocalManualTest, TheSavedFirstPlayerAndSizeGoIntoTheSettings) {
    settings->setHCGridNumType(GRID_NUM_17);
    settings->setHCFirstPlayer(FIRST_PLAYER_HUMAN);
    manual->saveManualToLocal();
    settings->setHCGridNumType(GRID_NUM_13);
    settings->setHCFirstPlayer(FIRST_PLAYER_COMPUTER);
    EXPECT_EQ(manual->getLocalManualFirstPlayer(), FIRST_PLAYER_HUMAN);
    EXPECT_EQ(settings->getHCFirstPlayer(), FIRST_PLAYER_HUMAN);
    EXPECT_EQ(manual->getLocalManualGridNumType(), GRID_NUM_17);
    EXPECT_EQ(settings->getHCGridNumType(), GRID_NUM_17);
}

// A record made on 17 lines is replayed on the 13 lines the settings now hold: it cannot be.
TEST_F(LocalManualTest, ARecordThatDoesNotFitTheBoardInPlayStartsANewGame) {
    settings->setHCGridNumType(GRID_NUM_17);
    push(STONE_COLOR_BLACK, 8, 8);
    push(STONE_COLOR_WHITE, 15, 16);
    manual->saveManualToLocal();
    settings->setHCGridNumType(GRID_NUM_13);
    engine::Log::startCapture();
    // The check uses the 13 lines now in the settings, not the 17 saved with the record. Point (8,
    // 8) would fit, but (15, 16) lies beyond the last index, 12, and that empties the whole
    // answer.
    const std::vector<tagQorManualItem*>* saved = manual->getLocalManual();
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->empty());
    EXPECT_TRUE(engine::Log::capturedContains("does not fit 13 lines"));
}

TEST(QorManualManagerValidation, AcceptsOnlyStonesOnDistinctPointsOfTheBoard) {
    struct Case {
        const char* name;
        std::vector<tagQorManualItem> moves;
        int gridNum;
        bool valid;
    };
    // Items are colour, x, y, and coordinates run from 0 to gridNum - 1: 14 is the last on 15
    // lines, while 13 is already off a board of 13.
    const Case cases[] = {
        {"empty", {}, 15, true},
        {"corners", {{0, 0, 0}, {1, 14, 14}, {0, 14, 0}, {1, 0, 14}}, 15, true},
        {"column off the board", {{0, 15, 3}}, 15, false},
        {"row off the board", {{0, 3, 13}}, 13, false},
        {"negative", {{1, -1, 3}}, 19, false},
        {"bad colour", {{2, 3, 3}}, 19, false},
        {"empty colour", {{255, 3, 3}}, 19, false},
        {"point twice", {{0, 3, 3}, {1, 4, 4}, {1, 3, 3}}, 19, false},
        {"bad board size", {{0, 3, 3}}, 20, false},
    };
    for (const Case& c : cases) {
        std::vector<tagQorManualItem> items = c.moves;
        std::vector<tagQorManualItem*> record;
        for (tagQorManualItem& item : items) {
            record.push_back(&item);
        }
        EXPECT_EQ(QorManualManager::isValidManual(record, c.gridNum), c.valid) << c.name;
    }
    // More moves than points.
    std::vector<tagQorManualItem> many(170, tagQorManualItem{0, 0, 0});
    std::vector<tagQorManualItem*> record;
    // Items 0 to 168 visit each of the 13 * 13 points once. Item 169 wraps to (0, 0), already
    // taken by item 0, so dropping it leaves a full, valid board. The vector is sized beforehand
    // because record keeps pointers into it.
    for (int i = 0; i < 170; ++i) {
        many[i] = tagQorManualItem{i % 2, i % 13, (i / 13) % 13};
        record.push_back(&many[i]);
    }
    EXPECT_FALSE(QorManualManager::isValidManual(record, 13));
    record.pop_back();
    EXPECT_TRUE(QorManualManager::isValidManual(record, 13));
}

}  // namespace
