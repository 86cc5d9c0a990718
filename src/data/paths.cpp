/*
 * Keeps the data and asset folders for the whole process and builds paths from them, failing or
 * falling back where none was set.
 */
#include "data/paths.h"

#include <filesystem>

#include "core/faults.h"

namespace jiaye::GlobalData {
namespace {

std::string dataFolder;
std::string assetFolder;
bool keepsSaves = true;

}  // namespace

void SetDataFolder(std::string folder) {
  dataFolder = std::move(folder);
  // Undoes an earlier KeepNoSaves.
  keepsSaves = true;
}

void KeepNoSaves() { keepsSaves = false; }
bool KeepsSaves() { return keepsSaves; }

void SetAssetFolder(std::string folder) { assetFolder = std::move(folder); }

std::string SavePath() {
  // After KeepNoSaves, an unset folder is accepted.
  if (dataFolder.empty() && keepsSaves) Fail("the data folder has not been set");
  return dataFolder + "/Data";
}

std::string SaveFilePath(std::string_view baseName) { return fmt::format("{}/{}.sav", SavePath(), baseName); }
std::string BackupFilePath(std::string_view baseName) { return fmt::format("{}/{}.bank", SavePath(), baseName); }

std::string AssetPath() {
  if (assetFolder.empty()) {
    // Worked out once, then kept: a program in /usr/bin gives /usr/share/jiaye. Relies on Linux's
    // /proc.
    assetFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/jiaye";
  }
  return assetFolder + "/";
}

}  // namespace jiaye::GlobalData
