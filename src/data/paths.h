#pragma once

#include <string>
#include <string_view>

namespace jiaye {

// The base names of the save files.
namespace FileName {
constexpr std::string_view SaveFile = "SaveFile";
constexpr std::string_view SettingFile = "SettingFile";
constexpr std::string_view BankFile = "BankFile";
constexpr std::string_view DeliveryFile = "DeliveryFile";
}  // namespace FileName

// Where the game's files are.
namespace GlobalData {

// The player's own folder. There is no default, so that no test or tool can touch a real save by accident.
void SetDataFolder(std::string folder);

// Plays without a data folder until one is set: no save file is found, written or deleted.
void KeepNoSaves();
bool KeepsSaves();

// The folder of shipped files. Until this is called it is ../share/jiaye, seen from the running program.
void SetAssetFolder(std::string folder);

// The folder of the save files, without a closing slash.
std::string SavePath();

// The full paths of a save file (".sav") and of its backup (".bank").
std::string SaveFilePath(std::string_view baseName);
std::string BackupFilePath(std::string_view baseName);

// The folder of shipped files, with a closing slash.
std::string AssetPath();

}  // namespace GlobalData
}  // namespace jiaye
