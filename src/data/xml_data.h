#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/random.h"
#include "data/vocabulary.h"

// The configuration tables. Every error names the table, the row and the column. Main thread only.
namespace jiaye {

// Two numbers that a table joins with ";".
template <class Number>
struct Range {
  Number from = 0;
  Number to = 0;

  // Never `to` itself, unless the range is empty.
  Number Draw() const { return RandomTool::GetRandom(from, to); }
};

// One value of a table. A malformed number is logged and reads as 0.
class Cell {
 public:
  Cell(std::shared_ptr<const std::string> rowPlace, std::string_view column, std::string_view text);

  const std::string& Column() const { return column_; }
  const std::string& String() const { return text_; }
  int Int() const;
  float Float() const;

  // The pieces between the semicolons. An empty value has one empty piece.
  std::vector<std::string> List() const;
  std::vector<int> IntList() const;
  std::vector<float> FloatList() const;

  Range<int> IntRange() const;
  Range<float> FloatRange() const;

 private:
  std::string Place() const;

  std::shared_ptr<const std::string> rowPlace_;
  std::string column_;
  std::string text_;
  mutable std::optional<int> int_;
  mutable std::optional<float> float_;
};

// One row of a table. Asking for a column that it lacks throws.
class Row {
 public:
  Row(std::string_view table, std::string_view key);

  void Add(std::string_view column, std::string_view text);

  const std::string& Key() const { return key_; }
  bool Has(std::string_view column) const { return Find(column) != nullptr; }
  const Cell& At(std::string_view column) const;

  const std::string& operator[](std::string_view column) const { return At(column).String(); }
  int Int(std::string_view column) const { return At(column).Int(); }
  float Float(std::string_view column) const { return At(column).Float(); }
  std::vector<std::string> List(std::string_view column) const { return At(column).List(); }
  std::vector<int> IntList(std::string_view column) const { return At(column).IntList(); }
  std::vector<float> FloatList(std::string_view column) const { return At(column).FloatList(); }
  Range<int> IntRange(std::string_view column) const { return At(column).IntRange(); }
  Range<float> FloatRange(std::string_view column) const { return At(column).FloatRange(); }

 private:
  const Cell* Find(std::string_view column) const;

  std::string key_;
  std::shared_ptr<const std::string> place_;
  std::vector<Cell> cells_;
};

struct XmlTable;

// The cache of parsed tables, by name.
namespace XmlLoad {

// Parses the table `rootName` out of <Config><T><T id="1" .../>...</T></Config> and replaces the one loaded before.
// A malformed text, a missing table or two rows with one key throw, and leave the cache as it was.
void LoadByString(std::string_view str, std::string_view rootName);

// Logs an error and gives null for a table that is not loaded.
std::shared_ptr<const XmlTable> GetData(std::string_view rootName);

}  // namespace XmlLoad

inline namespace TarnelTool {

// A reader of one table, cheap to make and to copy. Its rows stay valid while it lives, even if the table is replaced.
// Every lookup throws if the table was not loaded when the reader was made.
class XmlData {
 public:
  explicit XmlData(std::string_view xmlName);

  const Row& operator[](std::string_view key) const;

  // Null when there is no such row.
  const Row* Find(std::string_view key) const;

  // The rows in the order of the XML text.
  const std::vector<Row>& dataList() const;
  auto begin() const { return dataList().begin(); }
  auto end() const { return dataList().end(); }
  int Count() const { return static_cast<int>(dataList().size()); }

 private:
  const XmlTable& Table() const;

  std::string name_;
  std::shared_ptr<const XmlTable> data_;
};

}  // namespace TarnelTool

// One setting of a key/value table, to be read at once: DefaultValue(ConfigField::DefaultValue::real_time).Int().
const Cell& DefaultValue(std::string_view rowId, std::string_view table = ConfigName::DefaultValue);

}  // namespace jiaye
