/*
 * Runs ToStyledText over a table of inputs, each with its converted markup, or nullopt where no
 * complete pair of colour tags is found.
 */
#include "engine/rich_text.h"

#include <gtest/gtest.h>

namespace jiaye {
namespace {

TEST(RichText, OnlyPairedColourTagsAreMarkup) {
  // Alpha moves from the end to the front: #11223380 becomes #80112233. A closing tag without a
  // partner is escaped like other text.
  const std::pair<std::string_view, std::optional<std::string>> cases[] = {
      {"甲<color=#bf4342>乙</color>", R"(甲<font color="#bf4342">乙</font>)"},
      {"<color=#11223380>a b\n</color>", R"(<font color="#80112233">a&nbsp;b<br></font>)"},
      {"<color=red><b>&</color></color>", R"(<font color="#BF3F3F">&lt;b&gt;&amp;</font>&lt;/color&gt;)"},
      {"<img src='x'> {0} \\", std::nullopt},
      {"<color=#bf4342>open", std::nullopt},
      {"<color=#12>short</color>", std::nullopt},
      {"<color=\"><img>\">x</color>", std::nullopt},
      {"<color=", std::nullopt},
  };
  for (const auto& [text, styled] : cases) EXPECT_EQ(ToStyledText(text), styled) << text;
}

}  // namespace
}  // namespace jiaye
