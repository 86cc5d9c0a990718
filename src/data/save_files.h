#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The save files, each one line of scrambled text. Every failure throws and leaves the earlier files whole.
namespace jiaye {
inline namespace TarnelTool {
namespace RWLocalFile {

bool IsHaveFile(const std::string& path);
bool IsHaveDirectory(const std::string& path);

// The text as the file has it, still scrambled, without the byte-order mark. Nothing for a missing file.
std::optional<std::string> ReadFile(const std::string& path);

// The whole file unscrambled byte by byte, as bundles are shipped. Nothing for a missing file.
std::optional<std::string> ReadFileTobyte(const std::string& path);

// The unscrambled text, in which the closing line feed has become one stray character.
std::optional<std::string> ReadFileToString(const std::string& path);

// The same up to the first line break, which is how a backup is read.
std::optional<std::string> ReadFirstLine(const std::string& path);

// Replaces the file `fileName` in the folder `path`, which is made if need be.
void WriteFile(const std::string& path, std::string_view fileName, std::string_view data);

// Writes pieces of text that have been scrambled already, one after the other, as WriteFile writes its one text.
void WriteScrambled(const std::string& path, std::string_view fileName, std::vector<std::string_view> pieces);

// Keep is for the first save after a restore, when the main file is damaged and the backup is the good one.
enum class Backup { Rotate, Keep };

// Writes `fileName`.sav in the folder `filePath`. The file that it replaces becomes `fileName`.bank.
void SaveString(std::string_view str, const std::string& filePath, std::string_view fileName,
                Backup backup = Backup::Rotate);

// Keeps a damaged file as "`path`.damaged", or with a number after that, so that nothing writes over what it held.
// The file stays where it is too, until the next write replaces it.
void SetAside(const std::string& path);

// Deletes a file, or a folder with all that is in it. False when there was nothing to delete.
bool DelectFile(const std::string& path);

// The same for the endings, which a file that will not go must not hold up: a failure is only logged.
void DeleteIfPossible(const std::string& path);

}  // namespace RWLocalFile
}  // namespace TarnelTool
}  // namespace jiaye
