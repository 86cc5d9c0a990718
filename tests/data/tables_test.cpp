/*
 * Feeds small XML texts and packed bundles to the data layer and checks what readers get back or
 * which error they raise. Text goes through XmlLoad::LoadByString into a table registered by name,
 * and XmlData then opens it by that name. The tests share the name T, so each successful load
 * replaces the one before. The bundle tests pack texts in memory; one also reads them back from a
 * file through the global asset folder, which is set before loading and reset at the end.
 */
#include <gtest/gtest.h>

#include "core/atomic_file.h"
#include "data/bundles.h"
#include "data/paths.h"
#include "data/xml_data.h"
#include "support/error_of.h"
#include "support/temp_folder.h"

namespace jiaye {
namespace {

std::string TableText(const std::string& rows) { return "<Config><T>" + rows + "</T></Config>"; }

XmlData LoadTable(const std::string& rows) {
  XmlLoad::LoadByString(TableText(rows), "T");
  return XmlData("T");
}

TEST(Tables, RowsKeepTheirOrderAndAreKeyedByIdOrPosition) {
  // Neither the comment nor Note is a row or takes up a position, so the third T, which has no id,
  // is keyed 2. A lower-case id wins over ID, which serves as the key where id is absent.
  XmlLoad::LoadByString(R"(<?xml version="1.0"?><Config><Other><Other id="o"/></Other>
      <T><T ID="x" id="9" name=" a&amp;&#x5BB6; "/><!-- Not a row. --><Note/><T ID="b"/><T/></T></Config>)",
                        "T");
  const XmlData table("T");
  std::string keys;
  for (const Row& row : table) keys += row.Key();
  EXPECT_EQ(keys, "9b2");
  EXPECT_EQ(table["9"]["name"], " a&家 ");
  EXPECT_FALSE(table["b"].Has("name"));
  EXPECT_EQ(table.Find("o"), nullptr);
}

TEST(Tables, ValuesAreReadAsNumbersListsAndRanges) {
  const XmlData table = LoadTable(R"(<T id="1" value=" 12 " list="a;;b" range="-0.5;2" days="3;4"/>)");
  const Row& row = table["1"];
  EXPECT_EQ(DefaultValue("1", "T").Int(), 12);
  EXPECT_EQ(row.List("list"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(row.FloatRange("range").from, -0.5f);
  EXPECT_EQ(row.FloatRange("range").to, 2);
  // The upper end of a whole-number range is left out, so "3;4" can draw nothing but 3.
  EXPECT_EQ(row.IntRange("days").Draw(), 3);
}

TEST(Tables, ErrorsNameTheTableTheRowAndTheColumn) {
  const XmlData table = LoadTable(R"(<T id="1" fee="1.5"/>)");
  EXPECT_EQ(ErrorOf([&] { table["2"]; }), R"(table T has no row "2")");
  EXPECT_EQ(ErrorOf([&] { table["1"]["cost"]; }), R"(table T, row "1" has no column "cost")");
  EXPECT_EQ(ErrorOf([&] { table["1"].FloatRange("fee"); }),
            R"(table T, row "1", column "fee": a range needs two numbers)");

  // A value that is no whole number is logged and read as 0, while a missing table is both logged
  // and thrown. The capture spans both, so their order counts too.
  testing::internal::CaptureStderr();
  EXPECT_EQ(table["1"].Int("fee"), 0);
  EXPECT_EQ(ErrorOf([] { XmlData("Absent").Count(); }), "table Absent is not loaded");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "jiaye: StringToIntErr: table T, row \"1\", column \"fee\"\njiaye: Not Find Absent\n");
}

TEST(Tables, AReaderKeepsItsTableWhenAnotherReplacesIt) {
  const XmlData before = LoadTable(R"(<T cost="1"/>)");
  // The row refers into the first table, which "before" has to keep alive once T names the second.
  const Row& row = before["0"];
  EXPECT_EQ(LoadTable(R"(<T cost="2"/>)")["0"].Int("cost"), 2);
  EXPECT_EQ(row.Int("cost"), 1);
}

TEST(Tables, ABadTextIsAnErrorAndLeavesTheLoadedTable) {
  std::string deep, wide;
  for (int i = 0; i < 100'000; ++i) {
    deep += "<T>";
    wide += " c" + std::to_string(i) + "=''";
  }
  LoadTable(R"(<T id="kept"/>)");
  // The last but one fails on its keys: its second row has no id, so its position, 1, clashes with
  // the first row's id.
  for (const std::string& text :
       {std::string(), std::string("<T><T/></T>"), std::string("<Config/>"), TableText("<T id=1/>"), TableText(deep),
        TableText("<T" + wide + "/>"), TableText("<T id='1'/><T/>"), TableText("<T a='1' a='2'/>")}) {
    EXPECT_TRUE(ErrorOf([&] { XmlLoad::LoadByString(text, "T"); }).starts_with("table T")) << text.substr(0, 60);
  }
  EXPECT_NE(XmlData("T").Find("kept"), nullptr);
}

TEST(Bundles, AnyCutOrChangedByteIsFound) {
  const Bundle bundle{{{"Empty", ""}, {"Item", "<Config>家</Config>"}}};
  const std::string bytes = bundle.Pack();
  EXPECT_EQ(Bundle::Unpack(bytes).texts, bundle.texts);
  EXPECT_EQ(bytes.find("Config"), bytes.npos);
  for (size_t at = 0; at < bytes.size(); ++at) {
    std::string changed = bytes;
    changed[at] ^= 0x40;
    EXPECT_THROW(Bundle::Unpack(changed), std::runtime_error) << at;
    EXPECT_THROW(Bundle::Unpack(bytes.substr(0, at)), std::runtime_error) << at;
  }
}

TEST(Bundles, AFileIsReadOnceAndItsErrorsNameIt) {
  const TempFolder folder;
  const std::string path = folder.Path() / "test.ab";
  GlobalData::SetAssetFolder(folder.Path());
  const auto load = [](std::string_view text) { return ErrorOf([&] { LoadDataConfig({"test", text, "T"}); }); };
  const std::string bytes = Bundle{{{"Text", TableText(R"(<T id="packed"/>)")}}}.Pack();

  EXPECT_EQ(load("Text"), path + ": the bundle is missing");
  ReplaceFile(path, bytes.substr(0, bytes.size() - 1));
  EXPECT_EQ(load("Text"), path + ": the bundle is cut short");
  ReplaceFile(path, bytes);
  EXPECT_EQ(load("Other"), path + ": the bundle has no text Other");

  // With the file gone, only what the last read kept can answer. The failed reads before it were
  // not kept, or the whole file would have gone unnoticed.
  std::filesystem::remove(path);
  EXPECT_EQ(load("Text"), "");
  EXPECT_NE(XmlData("T").Find("packed"), nullptr);
  EXPECT_TRUE(ABLoad::LoadAssetBundles(GlobalData::AssetPath() + "test").texts.contains("Text"));
  GlobalData::SetAssetFolder({});
}

}  // namespace
}  // namespace jiaye
