#include <cerrno>
#include <functional>

#include <gtest/gtest.h>
#include <sys/types.h>

#include "core/atomic_file.h"
#include "data/save_files.h"
#include "support/error_of.h"
#include "support/temp_folder.h"

namespace {

// Asked before each system call of a save. It returns the error number to fail with, or 0.
std::function<int(std::string_view call)> interfere;

bool Fails(std::string_view call) {
  // The test looks at the files from inside this hook, and those calls go through untouched.
  auto hook = std::exchange(interfere, nullptr);
  const int error = hook ? hook(call) : 0;
  interfere = std::move(hook);
  if (error != 0) errno = error;
  return error != 0;
}

}  // namespace

// The linker sends this program's calls through these (see tests/CMakeLists.txt), and its --wrap gives their names.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
ssize_t __real_write(int file, const void* bytes, size_t count);
int __real_fsync(int file);
int __real_close(int file);
int __real_link(const char* from, const char* to);
int __real_rename(const char* from, const char* to);

ssize_t __wrap_write(int file, const void* bytes, size_t count) {
  if (Fails("write")) return -1;
  return __real_write(file, bytes, interfere ? std::min<size_t>(count, 4) : count);
}
int __wrap_fsync(int file) { return Fails("fsync") ? -1 : __real_fsync(file); }
int __wrap_close(int file) { return __real_close(file) != 0 || Fails("close") ? -1 : 0; }
int __wrap_link(const char* from, const char* to) { return Fails("link") ? -1 : __real_link(from, to); }
int __wrap_rename(const char* from, const char* to) { return Fails("rename") ? -1 : __real_rename(from, to); }
}
// NOLINTEND(bugprone-reserved-identifier)

namespace jiaye {
namespace {

// A save folder that has seen two saves and is about to see a third.
class SaveFolder {
 public:
  SaveFolder() {
    Save("older");
    Save("old");
  }

  void Save(std::string_view text) const { RWLocalFile::SaveString(text, folder_.Path(), "SaveFile"); }
  std::string Path(std::string_view name) const { return folder_.Path() / name; }

  // The main save and the backup.
  std::string State() const {
    return RWLocalFile::ReadFirstLine(Path("SaveFile.sav")).value_or("missing") + " " +
           RWLocalFile::ReadFirstLine(Path("SaveFile.bank")).value_or("missing");
  }

  void ExpectWhole() const {
    const std::string state = State();
    EXPECT_TRUE(state == "old older" || state == "new older" || state == "new old") << state;
  }

  auto CountFiles() const { return std::distance(std::filesystem::directory_iterator(folder_.Path()), {}); }

 private:
  TempFolder folder_;
};

// Runs a save in which the call with the given number fails. False when the save makes fewer calls than that.
bool SaveWithFailingCall(int failing, bool hasHardLinks) {
  const SaveFolder folder;
  std::string failedCall;
  int calls = 0;
  interfere = [&](std::string_view call) {
    folder.ExpectWhole();  // What a crash at this instant would leave.
    if (call == "link" && !hasHardLinks) return EPERM;
    if (calls++ != failing) return 0;
    failedCall = call;
    return ENOSPC;
  };
  const std::string error = ErrorOf([&] { folder.Save("new"); });
  interfere = nullptr;

  SCOPED_TRACE(testing::Message() << "call " << failing << ", " << failedCall);
  folder.ExpectWhole();
  EXPECT_EQ(folder.CountFiles(), 2);
  if (error.empty()) {
    // A link is made up for by a copy, and closing what was only read loses nothing.
    EXPECT_TRUE(failedCall.empty() || failedCall == "link" || failedCall == "close");
    EXPECT_EQ(folder.State(), "new old");
  } else {
    EXPECT_NE(error.find("No space left"), error.npos) << error;
  }
  return !failedCall.empty();
}

TEST(FailingSave, WhicheverStepFailsBothFilesAreWholeAndTheCallerIsTold) {
  for (const bool hasHardLinks : {true, false}) {
    int failing = 0;
    while (SaveWithFailingCall(failing, hasHardLinks)) ++failing;
    EXPECT_GT(failing, 8);
  }
}

TEST(FailingSave, TheBytesReachTheDiskBeforeTheNamesAndTheNamesBeforeTheSaveEnds) {
  const SaveFolder folder;
  std::string calls;
  interfere = [&](std::string_view call) {
    if (call == "fsync" || call == "rename") calls.append(call).append(" ");
    return 0;
  };
  folder.Save("new");
  interfere = nullptr;
  EXPECT_EQ(calls, "fsync rename rename fsync ");
}

// A damaged file that is kept aside stands in its place at every moment, with hard links or without, whichever call
// fails; and once none fails, it stands beside itself too.
TEST(FailingSave, ADamagedFileKeptAsideNeverLeavesItsPlace) {
  for (const bool hasHardLinks : {true, false}) {
    for (int failing = 0;; ++failing) {
      const TempFolder folder;
      const std::string path = folder.Path() / "DeliveryFile.sav";
      ReplaceFile(path, "damaged");
      std::string failedCall;
      int calls = 0;
      interfere = [&](std::string_view call) {
        EXPECT_EQ(ReadWholeFile(path), "damaged");
        if (call == "link" && !hasHardLinks) return EPERM;
        if (calls++ != failing) return 0;
        failedCall = call;
        return EIO;
      };
      const std::string error = ErrorOf([&] { KeepAside(path, path + ".damaged"); });
      interfere = nullptr;

      SCOPED_TRACE(testing::Message() << "hard links " << hasHardLinks << ", call " << failing << ", " << failedCall);
      EXPECT_EQ(ReadWholeFile(path), "damaged");
      const std::string refuge = ReadWholeFile(path + ".damaged").value_or("missing");
      EXPECT_TRUE(refuge == "damaged" || (!error.empty() && refuge == "missing")) << refuge << ", " << error;
      if (failedCall.empty()) break;
    }
  }
}

TEST(FailingSave, WhatACrashLeftBehindDoesNoHarm) {
  const SaveFolder folder;
  ReplaceFile(folder.Path("SaveFile.sav.tmp"), "half a save");
  std::filesystem::create_hard_link(folder.Path("SaveFile.sav"), folder.Path("SaveFile.bank.tmp"));
  folder.Save("new");
  EXPECT_EQ(folder.State(), "new old");
  EXPECT_EQ(folder.CountFiles(), 2);
}

TEST(FailingSave, AFileThatCannotBeCreatedIsReported) {
  const SaveFolder folder;
  std::filesystem::create_directory(folder.Path("SaveFile.sav.tmp"));
  EXPECT_THROW(folder.Save("new"), std::runtime_error);
  EXPECT_THROW(RWLocalFile::WriteFile(folder.Path("SaveFile.sav"), "inside a file", "new"), std::runtime_error);
  EXPECT_EQ(folder.State(), "old older");
}

}  // namespace
}  // namespace jiaye
