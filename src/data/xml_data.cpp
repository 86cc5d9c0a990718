/*
 * Turns an XML text into a table of rows and cells and answers lookups in it. LoadByString parses
 * the text and caches the result under the table's name. An XmlData takes a shared hold of that
 * result when it is made, so a later load serves new readers and leaves the old table to those
 * that still hold it. Cells keep their text, and numbers are parsed when asked for.
 */
#include "data/xml_data.h"

#include <map>

#include <pugixml.hpp>

#include "core/faults.h"
#include "core/log.h"
#include "core/number_text.h"
#include "core/text.h"

namespace jiaye {

// Keys map to indices and not to pointers, since the vector moves its rows as it grows.
struct XmlTable {
  std::vector<Row> rows;
  std::map<std::string, size_t, std::less<>> positions;
};

namespace {

constexpr const char* kXmlNodeName = "Config";

// A row is searched from its first column on, which only suits a short one.
constexpr size_t kMostColumns = 100;

std::map<std::string, std::shared_ptr<const XmlTable>, std::less<>> xmlDic;

template <class Number>
std::vector<Number> ParseEach(const std::vector<std::string>& pieces, const std::string& place,
                              Number parse(std::string_view, std::string_view)) {
  std::vector<Number> numbers;
  numbers.reserve(pieces.size());
  for (const std::string& piece : pieces) numbers.push_back(parse(piece, place));
  return numbers;
}

// Numbers after the second are ignored: "3;8;9" gives 3 to 8, while "3" alone throws. The order of
// the two is not checked.
template <class Number>
Range<Number> ToRange(const std::vector<Number>& numbers, const std::string& place) {
  if (numbers.size() < 2) Fail("{}: a range needs two numbers", place);
  return {numbers[0], numbers[1]};
}

// A row without an id goes by its place, counted from 0, so the third row gets "2". Written ids
// share the same keys: another row with id="2" in that table makes the load throw.
std::string KeyOf(pugi::xml_node element, size_t position) {
  for (const char* column : {"id", "ID"}) {
    if (const pugi::xml_attribute key = element.attribute(column)) return key.value();
  }
  return std::to_string(position);
}

// One row, its columns in the order of the attributes.
Row GetXmlAttributesDictioary(pugi::xml_object_range<pugi::xml_attribute_iterator> attributes, const std::string& name,
                              const std::string& key) {
  Row row(name, key);
  for (const pugi::xml_attribute column : attributes) row.Add(column.name(), column.value());
  return row;
}

// The rows of a table in the order of the text.
XmlTable GetXmlElementDictionary(pugi::xml_object_range<pugi::xml_named_node_iterator> elements,
                                 const std::string& name) {
  XmlTable table;
  for (const pugi::xml_node element : elements) {
    const std::string key = KeyOf(element, table.rows.size());
    if (!table.positions.emplace(key, table.rows.size()).second) Fail("table {} has two rows \"{}\"", name, key);
    table.rows.push_back(GetXmlAttributesDictioary(element.attributes(), name, key));
  }
  return table;
}

XmlTable ParseTable(std::string_view text, const std::string& name) {
  pugi::xml_document document;
  // The parser works on its own copy and the cells copy their strings, so neither `text` nor the
  // document has to outlive this call.
  const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) Fail("table {}: the XML is malformed at byte {}: {}", name, parsed.offset, parsed.description());
  const pugi::xml_node rows = document.child(kXmlNodeName).child(name.c_str());
  // A missing <Config> ends here as well, because a child of an empty node is an empty node. A
  // table element without rows passes and gives an empty table.
  if (!rows) Fail("table {}: the XML has no such element in <{}>", name, kXmlNodeName);
  return GetXmlElementDictionary(rows.children(name.c_str()), name);
}

}  // namespace

Cell::Cell(std::shared_ptr<const std::string> rowPlace, std::string_view column, std::string_view text)
    : rowPlace_(std::move(rowPlace)), column_(column), text_(text) {}

// The number is kept after the first read, so a malformed one is logged once per cell. The test is
// on the optional, so a 0 is not parsed again.
int Cell::Int() const {
  if (!int_) int_ = MyConvert::StringToInt(text_, Place());
  return *int_;
}

float Cell::Float() const {
  if (!float_) float_ = MyConvert::StringToFloat(text_, Place());
  return *float_;
}

std::vector<std::string> Cell::List() const { return Split(text_, ';'); }
std::vector<int> Cell::IntList() const { return ParseEach(List(), Place(), MyConvert::StringToInt); }
std::vector<float> Cell::FloatList() const { return ParseEach(List(), Place(), MyConvert::StringToFloat); }

Range<int> Cell::IntRange() const { return ToRange(IntList(), Place()); }
Range<float> Cell::FloatRange() const { return ToRange(FloatList(), Place()); }

std::string Cell::Place() const { return fmt::format("{}, column \"{}\"", *rowPlace_, column_); }

Row::Row(std::string_view table, std::string_view key)
    : key_(key), place_(std::make_shared<std::string>(fmt::format("table {}, row \"{}\"", table, key))) {}

void Row::Add(std::string_view column, std::string_view text) {
  if (Has(column)) Fail("{} has two columns \"{}\"", *place_, column);
  // Checked before adding, so the 100th column fits and the 101st throws.
  if (cells_.size() == kMostColumns) Fail("{} has more than {} columns", *place_, kMostColumns);
  cells_.emplace_back(place_, column, text);
}

const Cell& Row::At(std::string_view column) const {
  if (const Cell* cell = Find(column)) return *cell;
  Fail("{} has no column \"{}\"", *place_, column);
}

const Cell* Row::Find(std::string_view column) const {
  for (const Cell& cell : cells_) {
    if (cell.Column() == column) return &cell;
  }
  return nullptr;
}

void XmlLoad::LoadByString(std::string_view str, std::string_view rootName) {
  const std::string name(rootName);
  // The parse is over before the map is touched, which is why a throw leaves the old entry in
  // place.
  xmlDic.insert_or_assign(name, std::make_shared<XmlTable>(ParseTable(str, name)));
}

std::shared_ptr<const XmlTable> XmlLoad::GetData(std::string_view rootName) {
  if (const auto found = xmlDic.find(rootName); found != xmlDic.end()) return found->second;
  Log::Error(fmt::format("Not Find {}", rootName));
  return nullptr;
}

// A missing table is logged here but throws only at the first lookup. Loading it later does not
// help this reader, which keeps its null.
XmlData::XmlData(std::string_view xmlName) : name_(xmlName), data_(XmlLoad::GetData(xmlName)) {}

const Row& XmlData::operator[](std::string_view key) const {
  if (const Row* row = Find(key)) return *row;
  Fail("table {} has no row \"{}\"", name_, key);
}

const Row* XmlData::Find(std::string_view key) const {
  const XmlTable& table = Table();
  const auto found = table.positions.find(key);
  return found == table.positions.end() ? nullptr : &table.rows[found->second];
}

const std::vector<Row>& XmlData::dataList() const { return Table().rows; }

const XmlTable& XmlData::Table() const {
  if (!data_) Fail("table {} is not loaded", name_);
  return *data_;
}

// Read the cell before the same table is loaded again: the reader made here is gone on return, and
// the reference then relies on the cache to keep the table.
const Cell& DefaultValue(std::string_view rowId, std::string_view table) {
  return XmlData(table)[rowId].At(ConfigField::DefaultValue::value);
}

}  // namespace jiaye
