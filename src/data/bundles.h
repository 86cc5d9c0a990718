#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/unit.h"

namespace jiaye {

// Named texts that ship as one scrambled file.
struct Bundle {
  std::map<std::string, std::string, std::less<>> texts;

  std::string Pack() const;

  // Throws for bytes that are damaged or cut short.
  static Bundle Unpack(std::string bytes);
};

namespace ABLoad {

// Reads a bundle file once. Later calls for the same file name, with or without ".ab", are served from memory.
const Bundle& LoadAssetBundles(const std::string& path);

}  // namespace ABLoad

// Where one table is found.
struct TableEntry {
  std::string abFileName;
  std::string_view configFileName;
  std::string_view configName;
};

// The tables in the order in which they are loaded.
std::vector<TableEntry> CommonTables();
std::vector<TableEntry> DifficultyTables(DifficultyMode difficulty);
std::vector<TableEntry> SandboxTables();

// Parses one table out of its bundle into the cache of XmlLoad.
void LoadDataConfig(const TableEntry& entry);

// Loads a whole list at once.
void LoadTables(const std::vector<TableEntry>& entries);

// The same for the sandbox's tables, which it registers when its scene opens.
void LoadSandboxTables();

}  // namespace jiaye
