// "Preferences.ini" in the data folder, opened as the engine opens it. The game stores its numbers in it and reads the
// texts that a platform keeps there: storing a number must lose neither, whatever the file held.
#include <QSettings>

#include "fuzz/fuzz.h"
#include "support/temp_folder.h"

namespace {

constexpr const char* kNumbers[] = {"difficulty", "music"};
constexpr const char* kTexts[] = {"uuid", "id"};

struct Stored {
  std::optional<int> numbers[std::size(kNumbers)];
  std::optional<QString> texts[std::size(kTexts)];

  bool operator==(const Stored&) const = default;
};

Stored Read(const QString& path) {
  const QSettings preferences(path, QSettings::IniFormat);
  Stored stored;
  for (size_t i = 0; i < std::size(kNumbers); ++i) {
    bool isNumber = false;
    const int value = preferences.value(kNumbers[i]).toInt(&isNumber);
    if (isNumber) stored.numbers[i] = value;
  }
  for (size_t i = 0; i < std::size(kTexts); ++i) {
    if (preferences.contains(kTexts[i])) stored.texts[i] = preferences.value(kTexts[i]).toString();
  }
  return stored;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace jiaye;
  static const TempFolder folder;
  const std::string path = (folder.Path() / "Preferences.ini").string();
  Fuzz::PutFile(path, Fuzz::Bytes(data, size));

  Stored expected = Read(QString::fromStdString(path));
  {
    QSettings preferences(QString::fromStdString(path), QSettings::IniFormat);
    preferences.setValue(kNumbers[0], 2);
    preferences.sync();
    // A damaged file reads as far as it can, and is then written whole.
    Fuzz::Require(preferences.status() != QSettings::AccessError, "a number is stored");
  }
  expected.numbers[0] = 2;
  Fuzz::Require(Read(QString::fromStdString(path)) == expected, "storing a number keeps the rest of the file");
  return 0;
}
