/*
 * Frames scrambled text as save files and takes it back out. On the way out, text passes through
 * Encrypt, then WriteLine adds a plain byte-order mark and line feed and hands the pieces to
 * ReplaceFile. On the way in, ReadFile strips the mark before Decrypt sees the rest. While
 * KeepsSaves is false, saves read as missing, and writing and deleting do nothing.
 */
#include "data/save_files.h"

#include <filesystem>

#include <fmt/core.h>

#include "core/atomic_file.h"
#include "core/log.h"
#include "data/paths.h"
#include "data/scramble.h"

namespace jiaye {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void WriteLine(const std::string& path, std::vector<std::string_view> pieces, const std::string& backupPath = {}) {
  if (!GlobalData::KeepsSaves()) return;
  pieces.insert(pieces.begin(), kByteOrderMark);
  pieces.push_back("\n");
  ReplaceFile(path, pieces, backupPath);
}

// The caller learns why, and decides whether the game can go on without the file.
std::optional<std::string> ReadLogged(const std::string& path) {
  try {
    return ReadWholeFile(path);
  } catch (const std::exception&) {
    Log::Error("File Load Fail");
    // Rethrows the same exception, so its type and message reach the caller.
    throw;
  }
}

}  // namespace

bool RWLocalFile::IsHaveFile(const std::string& path) {
  Log::Info("读取路径：" + path);
  // Taking an error code keeps the check from throwing: a path that cannot be examined counts as
  // missing.
  std::error_code missing;
  return GlobalData::KeepsSaves() && std::filesystem::is_regular_file(path, missing);
}

std::optional<std::string> RWLocalFile::ReadFile(const std::string& path) {
  if (!IsHaveFile(path)) return std::nullopt;
  std::optional<std::string> bytes = ReadLogged(path);
  if (bytes && bytes->starts_with(kByteOrderMark)) bytes->erase(0, kByteOrderMark.size());
  return bytes;
}

// Bundles ship with the game, so they are read whether or not this game keeps saves.
std::optional<std::string> RWLocalFile::ReadFileTobyte(const std::string& path) {
  std::optional<std::string> bytes = ReadLogged(path);
  if (bytes) OtherTool::Decrypt(*bytes);
  return bytes;
}

std::optional<std::string> RWLocalFile::ReadFileToString(const std::string& path) {
  const std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) return std::nullopt;
  return OtherTool::Decrypt(*bytes);
}

std::optional<std::string> RWLocalFile::ReadFirstLine(const std::string& path) {
  const std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) return std::nullopt;
  // The cut comes before unscrambling, because the line break was added unscrambled. For "abc\n"
  // the search gives 3 and "abc" is unscrambled; without a break it gives npos, and substr takes
  // everything.
  return OtherTool::Decrypt(std::string_view(*bytes).substr(0, bytes->find_first_of("\n\r")));
}

void RWLocalFile::WriteFile(const std::string& path, std::string_view fileName, std::string_view data) {
  const std::string scrambled = OtherTool::Encrypt(data);
  // The pieces are only views, so the scrambled text must stay in a local until the write returns.
  WriteScrambled(path, fileName, {scrambled});
}

void RWLocalFile::WriteScrambled(const std::string& path, std::string_view fileName,
                                 std::vector<std::string_view> pieces) {
  WriteLine(fmt::format("{}/{}", path, fileName), std::move(pieces));
}

void RWLocalFile::SaveString(std::string_view str, const std::string& filePath, std::string_view fileName,
                             Backup backup) {
  const std::string scrambled = OtherTool::Encrypt(str);
  const std::string stem = fmt::format("{}/{}", filePath, fileName);
  WriteLine(stem + ".sav", {scrambled}, backup == Backup::Rotate ? stem + ".bank" : "");
}

bool RWLocalFile::IsHaveDirectory(const std::string& path) {
  std::error_code missing;
  return std::filesystem::is_directory(path, missing);
}

void RWLocalFile::SetAside(const std::string& path) {
  if (!GlobalData::KeepsSaves()) return;
  std::error_code missing;
  std::string refuge = path + ".damaged";
  // Looks at the link itself, so even a dangling link counts as a taken name. With ".damaged" and
  // ".damaged2" present, the loop stops at ".damaged3".
  for (int number = 2; std::filesystem::exists(std::filesystem::symlink_status(refuge, missing)); ++number) {
    refuge = fmt::format("{}.damaged{}", path, number);
  }
  KeepAside(path, refuge);
}

bool RWLocalFile::DelectFile(const std::string& path) {
  if (!GlobalData::KeepsSaves()) return false;
  // A folder goes with everything in it.
  if (IsHaveDirectory(path)) return std::filesystem::remove_all(path) > 0;
  // Returns false for a missing file, but throws when an existing one cannot be removed.
  return std::filesystem::remove(path);
}

void RWLocalFile::DeleteIfPossible(const std::string& path) {
  try {
    DelectFile(path);
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
}

}  // namespace jiaye
