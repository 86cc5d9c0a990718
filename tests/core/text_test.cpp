#include "core/text.h"

#include <gtest/gtest.h>

#include "core/digest.h"

namespace jiaye {
namespace {

TEST(TextTools, SplittingKeepsEmptyPieces) {
  EXPECT_EQ(Split(";a;;b;", ';'), (std::vector<std::string>{"", "a", "", "b", ""}));
  EXPECT_EQ(Split("", ';'), std::vector<std::string>{""});
}

TEST(TextTools, WhatIsPutInIsNotReadAgain) {
  EXPECT_EQ(FillIn("{1}买了{0}{1}", {"{1}", "考拉"}), "考拉买了{1}考拉");
  EXPECT_EQ(FillIn("{1} {2} {} {-1} {x} {0", {"a"}), "{1} {2} {} {-1} {x} {0");
  EXPECT_EQ(ReplaceAll("aba", "a", "aa"), "aabaa");
  EXPECT_EQ(ReplaceAll("ab", "", "x"), "ab");
  EXPECT_EQ(Unescape(R"(a\n\\n\q\)"), "a\n\\n\\q\\");
}

TEST(TextTools, CharactersAreCountedAndCutWhole) {
  EXPECT_EQ(CountCharacters("a家🐨"), 3u);
  EXPECT_EQ(FirstCharacters("a家🐨", 2), "a家");
  EXPECT_EQ(FirstCharacters("a家🐨", 9), "a家🐨");
  EXPECT_EQ(ToUtf16("a家🐨\xE5"), u"a家🐨\uFFFD");
  EXPECT_EQ(Trim(" \t家 业\r\n"), "家 业");
  EXPECT_EQ(Trim("  "), "");
}

// Files hold digests and names made of them, so the digest may never change: these are the published values, and
// one byte above 127 that must count as unsigned.
TEST(TextTools, TheDigestIsTheStandardOne) {
  EXPECT_EQ(Fnv1a64(""), 0xcbf29ce484222325u);
  EXPECT_EQ(Fnv1a64("a"), 0xaf63dc4c8601ec8cu);
  EXPECT_EQ(Fnv1a64("foobar"), 0x85944171f73967e8u);
  EXPECT_EQ(Fnv1a64("家"), 0x1a3a511b667d88d4u);
}

}  // namespace
}  // namespace jiaye
