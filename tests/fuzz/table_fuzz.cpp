// The tables' XML, as a bundle holds it. Every table of the text is loaded, and every value is read in every way that
// the rules read one.
#include <pugixml.hpp>

#include "data/xml_data.h"
#include "fuzz/fuzz.h"

namespace jiaye {
namespace {

void ReadEveryWay(const Cell& cell) {
  cell.Int();
  cell.Float();
  cell.IntList();
  cell.FloatList();
  Fuzz::Accepts([&] { cell.IntRange(); });
  Fuzz::Accepts([&] { cell.FloatRange(); });
}

// The names of the tables and of each row's columns come from the text, read on its own.
void LoadTable(std::string_view text, const pugi::xml_node rows) {
  const std::string name = rows.name();
  const std::shared_ptr<const XmlTable> before = XmlLoad::GetData(name);
  if (!Fuzz::Accepts([&] { XmlLoad::LoadByString(text, name); })) {
    Fuzz::Require(XmlLoad::GetData(name) == before, "a table that is refused leaves the one loaded before");
    return;
  }
  const XmlData table(name);
  auto row = table.begin();
  for (const pugi::xml_node element : rows.children(name.c_str())) {
    Fuzz::Require(row != table.end() && table.Find(row->Key()) == &*row, "every row is found by its key");
    for (const pugi::xml_attribute column : element.attributes()) ReadEveryWay(row->At(column.name()));
    ++row;
  }
  Fuzz::Require(row == table.end(), "the table has a row for each element");
}

}  // namespace
}  // namespace jiaye

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace jiaye;
  const std::string_view text = Fuzz::Bytes(data, size);
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) {
    Fuzz::Require(!Fuzz::Accepts([&] { XmlLoad::LoadByString(text, "Item"); }), "malformed XML is refused");
    return 0;
  }
  for (const pugi::xml_node rows : document.child("Config").children()) {
    // Only the first element of a name is its table.
    if (rows.type() == pugi::node_element && rows == rows.parent().child(rows.name())) LoadTable(text, rows);
  }
  return 0;
}
