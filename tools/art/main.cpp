/*
 * Runs one of two commands from the command line: icons refills a folder with the PNG files of one
 * recipe file, and sheet paints a single picture from one or more. Run picks the command by its
 * first word and the number of words, and any other input fails with the usage text. Errors
 * surface in main, which prints the message and returns 1.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/core.h>

#include <QGuiApplication>

#include "art/icon.h"
#include "core/faults.h"

namespace jiaye {
namespace {

constexpr const char* kUsage =
    "usage: jiaye-art icons FOLDER RECIPES        paint the icons of a recipe file, in place of the folder's own\n"
    "       jiaye-art sheet PICTURE RECIPES...    paint a contact sheet of recipe files";

void Save(const QImage& image, const std::filesystem::path& file) {
  // QImage picks the format from the file's suffix, and reports failure only through the result.
  if (!image.save(QString::fromStdString(file.string()))) Fail("{}: cannot be written", file.string());
}

void WriteIcons(const std::filesystem::path& folder, const std::filesystem::path& recipeFile) {
  // Painting comes first, so that a faulty recipe fails before the folder's old icons are removed.
  const std::vector<Icon> icons = PaintIcons(recipeFile);
  std::filesystem::create_directories(folder);
  // An icon whose recipe is gone must go too, or a stale build would hide that something still names it.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".png") std::filesystem::remove(entry);
  }
  for (const Icon& icon : icons) Save(icon.image, folder / (icon.name.toStdString() + ".png"));
}

void WriteSheet(const std::filesystem::path& picture, const std::vector<std::string>& recipeFiles) {
  std::vector<Icon> icons;
  for (const std::string& recipeFile : recipeFiles) {
    for (Icon& icon : PaintIcons(recipeFile)) icons.push_back(std::move(icon));
  }
  Save(PaintContactSheet(icons), picture);
}

void Run(const std::vector<std::string>& words) {
  if (words.size() == 3 && words[0] == "icons") return WriteIcons(words[1], words[2]);
  if (words.size() >= 3 && words[0] == "sheet") return WriteSheet(words[1], {words.begin() + 2, words.end()});
  Fail("{}", kUsage);
}

}  // namespace
}  // namespace jiaye

int main(int argc, char** argv) {
  // Fonts need a platform, but a build has no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Also takes Qt's own options out of argc and argv, so Run sees what remains.
  const QGuiApplication application(argc, argv);
  try {
    jiaye::Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
