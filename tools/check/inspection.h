#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check/content.h"
#include "check/forms.h"
#include "data/unit.h"
#include "data/xml_data.h"

namespace jiaye {

// Where the game looks for the pictures of one list.
struct IconFolder {
  std::string_view name;
  std::string_view prefix;
  bool padded = false;  // An id of one character gets a leading 0.
};

constexpr IconFolder kTechIcons{"TechIcon", "tech_"};
constexpr IconFolder kHeadIcons{"HeadIcon", "man_", true};

// The content of one difficulty under inspection, and what has been found wrong with it.
class Inspection {
 public:
  using NamedForms = std::vector<std::pair<std::string_view, Form>>;

  // Loads the difficulty's tables into the cache of XmlLoad, and reads the icon recipes.
  Inspection(const ContentFiles& files, DifficultyMode difficulty);

  const std::vector<std::string>& Findings() const { return findings_; }

  // The text of a file. One that is missing is a finding, and reads as empty.
  std::string_view File(const std::string& path);

  // An id whose picture has a recipe.
  Form Icon(const IconFolder& folder) const;

  // Every row of the table has these columns, in these forms.
  void Columns(std::string_view table, const NamedForms& columns);

  // The table has these rows, with the column in these forms.
  void Cells(std::string_view table, std::string_view column, const NamedForms& rows);
  void Settings(const NamedForms& rows, std::string_view table = ConfigName::DefaultValue);

  // The table has at least these rows, or at least this many.
  void Rows(std::string_view table, const std::vector<std::string_view>& keys);
  void RowCount(std::string_view table, int least);

  // The table has the rows 1 to `count` and no others.
  void NumberedRows(std::string_view table, int count);

  void Apply(std::string_view table, const Row& row, std::string_view column, const Form& form);

  void ReportFile(std::string_view path, std::string_view problem);
  void Report(std::string_view table, std::string_view problem);
  void Report(std::string_view table, const Row& row, std::string_view column, std::string_view problem);

 private:
  void LoadTable(std::string_view table, const std::string& path);
  void ReadRecipes(const std::string& path);

  const ContentFiles& files_;
  std::map<std::string_view, std::string> tableFiles_;
  std::set<std::string> icons_;  // Such as "ItemIcon/item_101".
  std::vector<std::string> findings_;
};

}  // namespace jiaye
