#include <gtest/gtest.h>

#include "Classes/Game/QorManualManager.h"

namespace {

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
