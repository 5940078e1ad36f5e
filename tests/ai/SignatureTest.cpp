#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/ai/SamplePositions.h"
#include "tests/ai/SearchEngineFixture.h"

namespace {

// The move and the root value that a fresh engine gives for each fixed position. A change of
// the search or the evaluation that changes any of them changes how the computer plays.
struct SignatureCase {
    const char* name;
    int gridNum;
    int stones;
    int x;
    int y;
    int value;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SignatureCase& c, std::ostream* os) {
    *os << c.name;
}

const unsigned int kSeed = 20240611u;

class SignatureTest : public qor_test::SearchEngineFixture,
                      public ::testing::WithParamInterface<SignatureCase> {};

TEST_P(SignatureTest, GivesTheRecordedMoveAndValue) {
    const SignatureCase& c = GetParam();
    qor_test::makeSamplePosition(board, c.gridNum, c.stones, kSeed);
    const _stonemove move = search(c.gridNum);
    EXPECT_EQ(move.x, c.x);
    EXPECT_EQ(move.y, c.y);
    EXPECT_EQ(engine.getRootValue(), c.value);
}

INSTANTIATE_TEST_SUITE_P(Positions, SignatureTest,
                         ::testing::Values(SignatureCase{"Empty13", 13, 0, 6, 6, 6},
                                           SignatureCase{"Empty19", 19, 0, 9, 9, 9},
                                           SignatureCase{"Stones10On13", 13, 10, 7, 6, 105},
                                           SignatureCase{"Stones20On15", 15, 20, 5, 7, 9970},
                                           SignatureCase{"Stones30On15", 15, 30, 7, 5, 9960},
                                           SignatureCase{"Stones40On17", 17, 40, 10, 12, 9970},
                                           SignatureCase{"Stones50On17", 17, 50, 1, 4, 21},
                                           SignatureCase{"Stones60On19", 19, 60, 16, 1, 15}),
                         [](const ::testing::TestParamInfo<SignatureCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
