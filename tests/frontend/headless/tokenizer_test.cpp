// Splitting console lines into words.
#include "frontend/headless/tokenizer.h"

#include <gtest/gtest.h>

namespace headless {
namespace {

// Gives single console lines to the tokenizer and compares the words it returns, or the error it
// reports for an unfinished group. Quotes, parentheses and hashes are the cases that plain
// splitting at spaces would get wrong.
struct Split {
  std::string line;
  std::vector<std::string> words;
};

class TokenizerSplit : public ::testing::TestWithParam<Split> {};

TEST_P(TokenizerSplit, KeepsVectorsQuotesAndParenthesisedNamesTogether) {
  std::vector<std::string> words;
  std::string error;
  ASSERT_TRUE(tokenize(GetParam().line, words, error)) << error;
  EXPECT_EQ(words, GetParam().words);
}

// Quotes group text without ending the word, so "Main Camera".position becomes one word, and an
// empty pair still yields an empty word. A carriage return counts as space, so lines with Windows
// endings work.
INSTANTIATE_TEST_SUITE_P(
    Lines, TokenizerSplit,
    ::testing::Values(Split{"  step\t3  ", {"step", "3"}},
                      Split{"set A.B.c (1, 2,  3)", {"set", "A.B.c", "(1, 2,  3)"}},
                      Split{"get Star(Clone).position", {"get", "Star(Clone).position"}},
                      Split{"get \"Main Camera\".position", {"get", "Main Camera.position"}},
                      Split{"echo \"say \\\"hi\\\"\" \"\"", {"echo", "say \"hi\"", ""}},
                      Split{"find #Player # who is it", {"find", "#Player"}},
                      Split{"find #Player#", {"find", "#Player#"}}, Split{"#step 3", {}},
                      Split{"# step 3", {}}, Split{"", {}}, Split{"echo a)b", {"echo", "a)b"}},
                      Split{"step 1\r", {"step", "1"}}));

TEST(TokenizerErrors, AnOpenQuoteOrParenthesisIsAnError) {
  std::vector<std::string> words;
  std::string error;
  // The message quotes the text from the opening parenthesis on, not the whole line.
  EXPECT_FALSE(tokenize("set A.B.c (1, 2", words, error));
  EXPECT_EQ(error, "unclosed parenthesis in '(1, 2'");
  EXPECT_FALSE(tokenize("echo \"open", words, error));
  EXPECT_EQ(error, "unclosed double quote");
}

}  // namespace
}  // namespace headless
