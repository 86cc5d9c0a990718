#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// Whole files, read and replaced. Every failure throws an error that names the file.
namespace jiaye {

// Nothing when there is no such file.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Creates or replaces a file, and its folder if need be. Whatever fails, power included, `path` holds either all of
// its old bytes or all of the new ones. With a `backupPath`, the file that is replaced lives on under that name.
void ReplaceFile(const std::string& path, std::string_view bytes, const std::string& backupPath = {});

// The same for content that lies in several pieces.
void ReplaceFile(const std::string& path, std::span<const std::string_view> pieces, const std::string& backupPath = {});

// Gives a file a second name and leaves it in place, so that it stands until a new file is renamed over it. Anything
// that is not a plain file, and a file that can be neither linked nor read, is renamed instead. Nothing for a path
// where nothing is.
void KeepAside(const std::string& path, const std::string& refuge);

}  // namespace jiaye
