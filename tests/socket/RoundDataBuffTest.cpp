/*
 * Checks the byte ring buffer CRoundDataBuff: appends, reads, peeks, skips, growth, the size limit
 * and shrinking. The helpers supply runs of consecutive byte values and drain the ring into a
 * vector, so a lost, repeated or misplaced byte shows up as a wrong value. The fixed cases steer
 * the ring into chosen layouts, often by reading from the front before appending more. The last
 * case runs a long pseudo-random sequence with a deque as the reference.
 */
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <vector>

#include "libs/socketx/rounddatabuff.h"

namespace {

// Values count up from `from` and wrap past 255 through the cast; bytes(10, 5) is 10 to 14.
std::vector<unsigned char> bytes(int from, int count) {
    std::vector<unsigned char> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(static_cast<unsigned char>(from + i));
    }
    return out;
}

// The vector first gets room for `len` bytes, then shrinks to the number GetData reports, so
// comparing the result checks both length and content.
std::vector<unsigned char> take(CRoundDataBuff& buff, int len) {
    std::vector<unsigned char> out(static_cast<size_t>(len));
    out.resize(static_cast<size_t>(buff.GetData(out.data(), len)));
    return out;
}

}  // namespace

TEST(RoundDataBuff, GrowsByTheShortfallAndWrapsAtTheFront) {
    CRoundDataBuff buff;
    ASSERT_TRUE(buff.AddData(bytes(0, 10).data(), 10));
    EXPECT_EQ(buff.GetBuffSize(), 10);
    EXPECT_EQ(take(buff, 4), bytes(0, 4));

    // Six bytes are held and four places are free, so five more fall one short: the storage goes
    // from 10 to 11 and ends up full.
    ASSERT_TRUE(buff.AddData(bytes(10, 5).data(), 5));
    EXPECT_EQ(buff.GetBuffSize(), 11);
    EXPECT_EQ(buff.GetCount(), 11);
    _tagUNUSEBUFFINFO info;
    buff.CalcFreeBuff(info);
    EXPECT_EQ(info.nTotal, 0);
    EXPECT_EQ(info.nPrefix, 0);  // wrapped: nothing free before the head
    EXPECT_EQ(take(buff, 11), bytes(4, 11));
}

TEST(RoundDataBuff, GrowingWhileWrappedKeepsTheOrder) {
    CRoundDataBuff buff;
    buff.AddData(bytes(0, 8).data(), 8);
    take(buff, 5);
    buff.AddData(bytes(8, 4).data(), 4);   // fits in the free front: wraps
    // Seven of eight places are taken here, so six more bytes need five extra places: 8 + 5 = 13.
    // Bytes 5 to 17 must still come out in order.
    buff.AddData(bytes(12, 6).data(), 6);  // grows again while wrapped
    EXPECT_EQ(buff.GetCount(), 13);
    EXPECT_EQ(buff.GetBuffSize(), 13);
    EXPECT_EQ(take(buff, 100), bytes(5, 13));
    EXPECT_TRUE(buff.IsEmpty());
}

TEST(RoundDataBuff, ReadsAreBoundedByTheCountAndPeekLeavesTheBytes) {
    CRoundDataBuff buff;
    buff.AddData(bytes(1, 3).data(), 3);
    std::vector<unsigned char> out(8, 0);
    EXPECT_EQ(buff.PeekData(out.data(), 8), 3);
    EXPECT_EQ(buff.GetCount(), 3);
    EXPECT_EQ(std::vector<unsigned char>(out.begin(), out.begin() + 3), bytes(1, 3));
    EXPECT_EQ(take(buff, 8), bytes(1, 3));
    EXPECT_EQ(buff.GetData(out.data(), 8), 0);
}

TEST(RoundDataBuff, RefusesBadArgumentsAndRespectsTheLimit) {
    CRoundDataBuff buff;
    unsigned char one = 7;
    EXPECT_FALSE(buff.AddData(nullptr, 3));
    EXPECT_FALSE(buff.AddData(&one, 0));
    EXPECT_EQ(buff.GetData(&one, 1), 0);  // no storage yet
    EXPECT_EQ(buff.PeekData(nullptr, 1), 0);
    EXPECT_EQ(buff.GetData(&one, 0), 0);

    EXPECT_EQ(buff.SetBuffMaxLimite(4), -1);
    EXPECT_TRUE(buff.AddData(bytes(0, 4).data(), 4));
    // The ring is at its limit of 4, so even one more byte is refused and the held ones must stay.
    EXPECT_FALSE(buff.AddData(&one, 1));
    EXPECT_EQ(buff.GetCount(), 4);
}

TEST(RoundDataBuff, EmptyKeepsTheStorageAndFreeExtraShrinksIt) {
    CRoundDataBuff buff;
    buff.AddData(bytes(0, 6).data(), 6);
    buff.Empty();
    EXPECT_TRUE(buff.IsEmpty());
    EXPECT_EQ(buff.GetBuffSize(), 6);

    buff.AddData(bytes(0, 6).data(), 6);
    take(buff, 4);
    buff.AddData(bytes(6, 2).data(), 2);  // wrapped, 4 held in 6
    // Shrinking must join the two pieces, 4 and 5 from the end and 6 and 7 from the front, in
    // storage of just 4.
    EXPECT_EQ(buff.FreeExtra(), 4);
    EXPECT_EQ(buff.GetBuffSize(), 4);
    EXPECT_EQ(take(buff, 4), bytes(4, 4));
    EXPECT_EQ(buff.FreeExtra(), 0);  // empty: the storage is released
    EXPECT_EQ(buff.GetBuffSize(), 0);
}

TEST(RoundDataBuff, SkipDropsTheOldestBytes) {
    CRoundDataBuff buff;
    buff.AddData(bytes(0, 5).data(), 5);
    EXPECT_EQ(buff.SkipData(2), 2);
    EXPECT_EQ(buff.SkipData(0), 0);
    EXPECT_EQ(take(buff, 5), bytes(2, 3));
    EXPECT_EQ(buff.SkipData(1), 0);
}

// Random appends, reads, peeks and skips against a deque: the ring must always hold the same
// bytes in the same order.
TEST(RoundDataBuff, MatchesADequeUnderRandomUse) {
    // The fixed seed gives the same sequence on each run, so a failing step can be reproduced.
    std::mt19937 random(12345);
    CRoundDataBuff buff;
    std::deque<unsigned char> model;
    unsigned char next = 0;
    for (int step = 0; step < 5000; ++step) {
        int len = static_cast<int>(random() % 40) + 1;
        std::vector<unsigned char> out(static_cast<size_t>(len));
        switch (random() % 4) {
            case 0: {
                std::vector<unsigned char> in;
                for (int i = 0; i < len; ++i) {
                    in.push_back(next++);
                }
                ASSERT_TRUE(buff.AddData(in.data(), len));
                model.insert(model.end(), in.begin(), in.end());
                break;
            }
            case 1: {
                int got = buff.GetData(out.data(), len);
                ASSERT_EQ(got, std::min<int>(len, static_cast<int>(model.size())));
                for (int i = 0; i < got; ++i) {
                    ASSERT_EQ(out[static_cast<size_t>(i)], model.front());
                    model.pop_front();
                }
                break;
            }
            case 2: {
                int got = buff.PeekData(out.data(), len);
                ASSERT_EQ(got, std::min<int>(len, static_cast<int>(model.size())));
                for (int i = 0; i < got; ++i) {
                    ASSERT_EQ(out[static_cast<size_t>(i)], model[static_cast<size_t>(i)]);
                }
                break;
            }
            default: {
                // Skips ask for 1 to 11 bytes (len 40 gives 11). The model drops as many as the
                // ring reports, and the count check after the switch compares the two.
                int skipped = buff.SkipData(len / 4 + 1);
                model.erase(model.begin(), model.begin() + skipped);
                break;
            }
        }
        ASSERT_EQ(buff.GetCount(), static_cast<int>(model.size()));
        ASSERT_LE(buff.GetCount(), buff.GetBuffSize());
    }
}
