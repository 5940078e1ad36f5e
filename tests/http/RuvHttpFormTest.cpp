#include <gtest/gtest.h>

#include <string>

#include "Classes/Component/Http/RuvHttpForm.h"
#include "tests/support/AccountServerDouble.h"

namespace {

TEST(RuvHttpFormTest, EncodesEveryValueAsAFormValue) {
    EXPECT_EQ(RuvHttpForm::encode("aZ09*-._"), "aZ09*-._");
    EXPECT_EQ(RuvHttpForm::encode("a b"), "a+b");
    EXPECT_EQ(RuvHttpForm::encode("a&b=c+d%"), "a%26b%3Dc%2Bd%25");
    EXPECT_EQ(RuvHttpForm::encode("棋"), "%E6%A3%8B");
    EXPECT_EQ(RuvHttpForm::encode(std::string("\0/", 2)), "%00%2F");
}

TEST(RuvHttpFormTest, EachValueReadsBackWhole) {
    const std::string tricky = "a&b=c d+e%20中文";
    const std::string body = RuvHttpForm().add("accountName", tricky).add("email", "").str();
    EXPECT_EQ(body.find(' '), std::string::npos);
    std::vector<std::string> keys;
    const auto form = qor::testing::AccountServerDouble::parseForm(body, &keys);
    EXPECT_EQ(keys, (std::vector<std::string>{"accountName", "email"}));
    EXPECT_EQ(form.at("accountName"), tricky);
    EXPECT_EQ(form.at("email"), "");
}

}  // namespace
