/*
 * Paints icons from small recipe texts on Qt's offscreen platform, checks that bad recipes are
 * reported by place, and loads each SVG under the drawings folder with Qt's renderer.
 */
#include <fstream>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QSvgRenderer>

#include "art/icon.h"
#include "support/error_of.h"
#include "support/temp_folder.h"

namespace jiaye {
namespace {

class Pictures : public testing::Test {
 protected:
  std::vector<Icon> Paint(const std::string& recipes) const {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before PaintIcons reads it.
    std::ofstream(folder_.Path() / "Food.txt") << recipes;
    return PaintIcons(folder_.Path() / "Food.txt");
  }

 private:
  // QGuiApplication keeps references to argc and argv, so they and the words are declared before
  // it and outlive it.
  std::string words_[3] = {"art_tests", "-platform", "offscreen"};
  int argc_ = 3;
  char* argv_[4] = {words_[0].data(), words_[1].data(), words_[2].data(), nullptr};
  QGuiApplication application_{argc_, argv_};
  TempFolder folder_;
};

TEST_F(Pictures, EveryWordOfARecipeShowsInItsIcon) {
  const std::vector<Icon> icons = Paint(
      "# Bakery\n\n"
      "plain gold 🍞\nred red 🍞  # Another plate.\nalone none 🍞\njoined gold 👨‍🍳\nvariant gold ❤️\n"
      "digit gold 🍞 1\nword gold 🍞 特价\nemoji gold 🍞 🔥\n");
  ASSERT_EQ(icons.size(), 8);
  for (size_t a = 0; a < icons.size(); ++a) {
    EXPECT_EQ(icons[a].image.size(), QSize(192, 192));
    // Compares each pair once. If the 1 in "digit gold 🍞 1" were ignored, that icon would equal
    // the one of "plain gold 🍞".
    for (size_t b = 0; b < a; ++b) EXPECT_FALSE(icons[a].image == icons[b].image) << a << " and " << b;
  }
}

TEST_F(Pictures, ABadRecipeIsReportedWithItsFileAndLine) {
  for (const std::string line :
       {"bun gold", "bun gold 🍞 1 2", "bun mauve 🍞", "../bun gold 🍞", "loaf red 🍞", "bun gold 包", "bun gold 7",
        "bun gold 🍞🍞", "bun gold 🍞 100", "bun gold 🍞 \U0010FFFD"}) {
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "Food.txt:2: ", ErrorOf([&] { Paint("loaf gold 🍞\n" + line); })) << line;
  }
}

// Qt knows only a part of SVG, and leaves out what it does not understand with no more than a warning.
TEST_F(Pictures, QtUnderstandsEveryDrawing) {
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& warning) { ADD_FAILURE() << warning.toStdString(); });
  for (const auto& entry : std::filesystem::recursive_directory_iterator(JIAYE_DRAWINGS)) {
    if (entry.path().extension() != ".svg") continue;
    EXPECT_TRUE(QSvgRenderer(QString::fromStdString(entry.path().string())).isValid()) << entry.path();
  }
  qInstallMessageHandler(previous);
}

}  // namespace
}  // namespace jiaye
