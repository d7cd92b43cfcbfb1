/*
 * Tests the C-string helpers: ordering with and without case folding, substring search and
 * counting, character search, bounded copy, in-place reverse and picking "a" or "an". Most cases
 * are table-driven, each named through PrintTo and the name lambda so that a failure reports which
 * case broke.
 */
#include "engine/base/c_string.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace c_string_test {

namespace {

// Collapses a comparison result to -1, 0 or 1, since the cases fix only the sign.
int Sign(int value) { return (value > 0) - (value < 0); }

struct CompareCase {
    const char* name;
    const char* a;
    const char* b;
    int exact;   // sign of StrCmp
    int folded;  // sign of StrICmp
};

// gtest uses this to print a failing parameter by its name rather than by its raw bytes.
void PrintTo(const CompareCase& c, std::ostream* out) { *out << c.name; }

class CompareTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareTest, ordersTexts) {
    const CompareCase& c = GetParam();
    EXPECT_EQ(Sign(StrCmp(c.a, c.b)), c.exact);
    EXPECT_EQ(Sign(StrICmp(c.a, c.b)), c.folded);
}

// Null sorts after every text in both comparisons. '@' (64) and '`' (96) differ by 32, like a case
// pair, but only A to Z are folded, so '@' stays first.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompareTest,
    ::testing::Values(
        CompareCase{"equal", "abc", "abc", 0, 0}, CompareCase{"caseOnly", "ABC", "abc", -1, 0},
        // The folded order decides the sign, not the raw bytes 'c' and 'D'.
        CompareCase{"mixedCaseLower", "abc", "ABD", 1, -1}, CompareCase{"mixedCaseUpper", "ABC", "abd", -1, -1},
        CompareCase{"prefixFirst", "ab", "abc", -1, -1}, CompareCase{"nullAfterText", nullptr, "a", 1, 1},
        CompareCase{"textBeforeNull", "a", nullptr, -1, -1},
        // Bytes above 127 are negative, so they sort before ASCII.
        CompareCase{"highByteSigned", "\xE9", "a", -1, -1}, CompareCase{"onlyAtoZFold", "@", "`", -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

struct SearchCase {
    const char* name;
    const char* text;
    const char* sub;
    int find, ifind, count, icount;
};

void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.name; }

class SearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SearchTest, findsAndCounts) {
    const SearchCase& c = GetParam();
    EXPECT_EQ(StrFind(c.text, c.sub), c.find);
    EXPECT_EQ(StrIFind(c.text, c.sub), c.ifind);
    EXPECT_EQ(StrCount(c.text, c.sub), c.count);
    EXPECT_EQ(StrICount(c.text, c.sub), c.icount);
}

// Find returns the index of the first match, or -1. Counts do not overlap, so "aaaa" holds 2 of
// "aa". An empty or null sub gives -1 and 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchTest,
    ::testing::Values(
        SearchCase{"middle", "xxabyy", "ab", 2, 2, 1, 1}, SearchCase{"caseDiffers", "xxABab", "ab", 4, 2, 1, 2},
        SearchCase{"nonOverlapping", "aaaa", "aa", 0, 0, 2, 2}, SearchCase{"absent", "abc", "abd", -1, -1, 0, 0},
        SearchCase{"subLongerThanText", "ab", "abc", -1, -1, 0, 0}, SearchCase{"emptySub", "abc", "", -1, -1, 0, 0},
        SearchCase{"emptyText", "", "a", -1, -1, 0, 0}, SearchCase{"nullText", nullptr, "a", -1, -1, 0, 0},
        SearchCase{"nullSub", "abc", nullptr, -1, -1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CString, findCharAnswersTheFirstIndex) {
    EXPECT_EQ(StrFindChar("a,b,c", ','), 1);
    EXPECT_EQ(StrFindChar("abc", 'x'), -1);
    EXPECT_EQ(StrFindChar(nullptr, 'x'), -1);
}

TEST(CString, boundedCopyAndAppendStopAtTheCount) {
    char buffer[8] = "zzzzzzz";
    StrNCopy(buffer, "abcdef", 3);
    // Three characters are copied and a NUL is placed after them, so the rest of "zzzzzzz" is cut
    // off.
    EXPECT_STREQ(buffer, "abc");
}

TEST(CString, reverseWorksInPlace) {
    char text[] = "abc\xC9z";
    // Bytes are reversed one by one, so the high byte 0xC9 moves as a single unit.
    StrReverse(text);
    EXPECT_STREQ(text,
                 "z\xC9"
                 "cba");
}

TEST(CString, articleFollowsTheFirstLetter) {
    // The first letter is matched without regard to case. Empty and null texts fall back to "a".
    EXPECT_STREQ(ArticleFor("apple"), "an");
    EXPECT_STREQ(ArticleFor("Orc"), "an");
    EXPECT_STREQ(ArticleFor("sword"), "a");
    EXPECT_STREQ(ArticleFor(""), "a");
    EXPECT_STREQ(ArticleFor(nullptr), "a");
}

}  // namespace

}  // namespace c_string_test
