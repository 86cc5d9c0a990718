#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace jiaye {

// The texts of the content folder, by their path inside it, such as "tables/easy/Tech.xml".
using ContentFiles = std::map<std::string, std::string>;

ContentFiles ReadContent(const std::filesystem::path& folder);

// One line for each thing that is wrong in any difficulty, naming the file, the table, the row and the column.
// It replaces the tables in the cache of XmlLoad.
std::vector<std::string> CheckContent(const ContentFiles& files);

}  // namespace jiaye
