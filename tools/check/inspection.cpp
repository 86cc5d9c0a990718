#include "check/inspection.h"

#include "core/faults.h"
#include "core/text.h"
#include "data/bundles.h"

namespace jiaye {
namespace {

// The bundle "data-easy" is packed from the folder "easy", and plain "data" from "common".
std::string SourceOf(const TableEntry& entry) {
  const std::vector<std::string> name = Split(entry.abFileName, '-');
  return fmt::format("tables/{}/{}.xml", name.size() > 1 ? name[1] : "common", entry.configFileName);
}

}  // namespace

Inspection::Inspection(const ContentFiles& files, DifficultyMode difficulty) : files_(files) {
  for (const auto& entries : {CommonTables(), SandboxTables(), DifficultyTables(difficulty)}) {
    for (const TableEntry& entry : entries) LoadTable(entry.configName, SourceOf(entry));
  }
  for (const auto& [path, text] : files) {
    if (path.starts_with("icons/")) ReadRecipes(path);
  }
}

void Inspection::LoadTable(std::string_view table, const std::string& path) {
  tableFiles_[table] = path;
  try {
    if (const std::string_view text = File(path); !text.empty()) XmlLoad::LoadByString(text, table);
  } catch (const std::runtime_error& error) {
    ReportFile(path, error.what());
  }
}

// Whether a recipe can be painted is the painter's business. This only needs its name, and that no two look alike.
void Inspection::ReadRecipes(const std::string& path) {
  const std::string folder = std::filesystem::path(path).stem();
  std::map<std::string, std::string> namesByLook;
  for (const std::string& line : Split(File(path), '\n')) {
    const std::string_view recipe = Trim(std::string_view(line).substr(0, line.find('#')));
    if (recipe.empty()) continue;
    const std::string name(recipe.substr(0, recipe.find(' ')));
    const auto [twin, isNew] = namesByLook.emplace(ReplaceAll(recipe.substr(name.size()), " ", ""), name);
    if (!isNew) ReportFile(path, fmt::format("{} looks the same as {}", name, twin->second));
    if (!icons_.insert(fmt::format("{}/{}", folder, name)).second)
      ReportFile(path, fmt::format("{} has two recipes", name));
  }
}

std::string_view Inspection::File(const std::string& path) {
  const auto file = files_.find(path);
  if (file != files_.end() && !file->second.empty()) return file->second;
  ReportFile(path, "is missing or empty");
  return {};
}

Form Inspection::Icon(const IconFolder& folder) const {
  return [this, folder](const std::string& id) {
    const std::string name = fmt::format("{}{:0>{}}", folder.prefix, id, folder.padded ? 2 : 1);
    if (!icons_.contains(fmt::format("{}/{}", folder.name, name))) Fail("icons/{}.txt has no {}", folder.name, name);
  };
}

void Inspection::Columns(std::string_view table, const NamedForms& columns) {
  for (const Row& row : XmlData(table)) {
    for (const auto& [column, form] : columns) Apply(table, row, column, form);
  }
}

void Inspection::Cells(std::string_view table, std::string_view column, const NamedForms& rows) {
  const XmlData data(table);
  for (const auto& [key, form] : rows) {
    Rows(table, {key});
    if (const Row* row = data.Find(key)) Apply(table, *row, column, form);
  }
}

void Inspection::Settings(const NamedForms& rows, std::string_view table) {
  Cells(table, ConfigField::DefaultValue::value, rows);
}

void Inspection::Rows(std::string_view table, const std::vector<std::string_view>& keys) {
  for (const std::string_view key : keys) {
    if (!XmlData(table).Find(key)) Report(table, fmt::format("row {} is missing", key));
  }
}

void Inspection::RowCount(std::string_view table, int least) {
  if (XmlData(table).Count() < least) Report(table, fmt::format("needs at least {} rows", least));
}

void Inspection::NumberedRows(std::string_view table, int count) {
  for (int key = 1; key <= count; ++key) Rows(table, {std::to_string(key)});
  Columns(table, {{"id", Forms::Whole(1, count)}});
}

void Inspection::Apply(std::string_view table, const Row& row, std::string_view column, const Form& form) {
  if (!row.Has(column)) return Report(table, row, column, "is missing");
  try {
    form(row[column]);
  } catch (const std::runtime_error& error) {
    Report(table, row, column, error.what());
  }
}

void Inspection::ReportFile(std::string_view path, std::string_view problem) {
  findings_.push_back(fmt::format("{}: {}", path, problem));
}

void Inspection::Report(std::string_view table, std::string_view problem) {
  ReportFile(tableFiles_.at(table), fmt::format("{}: {}", table, problem));
}

void Inspection::Report(std::string_view table, const Row& row, std::string_view column, std::string_view problem) {
  Report(table, fmt::format("row {}, column {}: {}", row.Key(), column, problem));
}

}  // namespace jiaye
