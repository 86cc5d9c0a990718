/*
 * Turns shipped data files into parsed tables. A table entry names a bundle, a text in it and a
 * table in that text; ReadTable resolves them in that order and hands the text to XmlLoad. A
 * bundle stays in abDic once read, so entries that share a file cost one read of it. Pack writes
 * the byte layout that ReadUnscrambled parses, so a change to one needs the matching change in the
 * other.
 */
#include "data/bundles.h"

#include <cstdint>

#include "core/atomic_file.h"
#include "core/faults.h"
#include "core/log.h"
#include "core/text.h"
#include "data/paths.h"
#include "data/save_files.h"
#include "data/scramble.h"
#include "data/xml_data.h"

namespace jiaye {
namespace {

// Before it is scrambled, a bundle is the signature, a checksum of the rest, and then names and texts in turn, each
// behind its length. A number has four bytes, the lowest first.
constexpr std::string_view kSignature = "JYAB";
constexpr size_t kNumberSize = 4;

constexpr const char* kCommonBundle = "data";

// Entries are added but not removed, and a std::map does not move its nodes, so the references
// that LoadAssetBundles hands out stay valid.
std::map<std::string, Bundle> abDic;

// 32-bit FNV-1a.
uint32_t Checksum(std::string_view bytes) {
  uint32_t hash = 2166136261;
  // Without the cast, a byte of 0x80 or more would be sign-extended where char is signed, which
  // changes the hash. The product is meant to wrap at 32 bits.
  for (const char byte : bytes) hash = (hash ^ static_cast<uint8_t>(byte)) * 16777619;
  return hash;
}

void PutNumber(std::string& bytes, uint32_t number) {
  // The cast keeps the low eight bits: 300 goes out as 44, 1, 0, 0.
  for (size_t i = 0; i < kNumberSize; ++i) bytes += static_cast<char>(number >> 8 * i);
}

void PutText(std::string& bytes, std::string_view text) {
  PutNumber(bytes, static_cast<uint32_t>(text.size()));
  bytes += text;
}

std::string_view Take(std::string_view& rest, size_t count) {
  // Checked first, because remove_prefix past the end is undefined.
  if (count > rest.size()) Fail("the bundle is cut short");
  const std::string_view taken = rest.substr(0, count);
  rest.remove_prefix(count);
  return taken;
}

uint32_t TakeNumber(std::string_view& rest) {
  const std::string_view bytes = Take(rest, kNumberSize);
  uint32_t number = 0;
  for (size_t i = 0; i < kNumberSize; ++i) number |= uint32_t{static_cast<uint8_t>(bytes[i])} << 8 * i;
  return number;
}

// Take gets `rest` by reference, so it starts behind the length that TakeNumber has just removed.
std::string_view TakeText(std::string_view& rest) { return Take(rest, TakeNumber(rest)); }

Bundle ReadUnscrambled(std::string_view bytes) {
  std::string_view rest = bytes;
  if (Take(rest, kSignature.size()) != kSignature) Fail("this is not a bundle");
  const uint32_t checksum = TakeNumber(rest);
  const std::string_view body = rest;

  Bundle bundle;
  while (!rest.empty()) {
    const std::string_view name = TakeText(rest);
    // The name is taken in its own statement because the order of two calls in one argument list
    // is not fixed. A repeated name keeps its first text.
    bundle.texts.emplace(name, TakeText(rest));
  }
  // Compared after parsing, so a damaged length may be reported as a bundle that is cut short.
  if (checksum != Checksum(body)) Fail("the bundle is damaged");
  return bundle;
}

Bundle DecryptAssetBundle(const std::string& path) {
  const std::optional<std::string> bytes = RWLocalFile::ReadFileTobyte(path);
  if (!bytes) Fail("{}: the bundle is missing", path);
  try {
    // There is no Decrypt here, unlike in Unpack, so the bytes have to arrive unscrambled.
    return ReadUnscrambled(*bytes);
  } catch (const std::runtime_error& error) {
    Fail("{}: {}", path, error.what());
  }
}

std::string BundleName(DifficultyMode difficulty) {
  std::string name(DifficultyName(difficulty));
  // Adds 32 to the first letter, which has to be an ASCII capital: "Hard" would give "data-hard".
  name.front() += 'a' - 'A';
  return fmt::format("{}-{}", kCommonBundle, name);
}

}  // namespace

std::string Bundle::Pack() const {
  std::string body;
  // The map runs in name order, so equal bundles give equal bodies. A text "bc" named "a" makes a
  // body of 4 + 1 + 4 + 2 = 11 bytes, or 19 with signature and checksum.
  for (const auto& [name, text] : texts) {
    PutText(body, name);
    PutText(body, text);
  }
  std::string bytes(kSignature);
  PutNumber(bytes, Checksum(body));
  bytes += body;
  OtherTool::Encrypt(bytes);
  return bytes;
}

Bundle Bundle::Unpack(std::string bytes) {
  OtherTool::Decrypt(bytes);
  return ReadUnscrambled(bytes);
}

const Bundle& ABLoad::LoadAssetBundles(const std::string& path) {
  // Without a slash, npos + 1 wraps to 0 and the whole path is used. The folder does not count:
  // "x/data.ab" and "y/data.ab" share the key "data".
  const std::string key = ReplaceAll(path.substr(path.rfind('/') + 1), ".ab", "");
  if (const auto found = abDic.find(key); found != abDic.end()) return found->second;
  // A failed read throws before anything is stored, so a later call tries again.
  const Bundle& bundle = abDic.emplace(key, DecryptAssetBundle(path)).first->second;
  Log::Info("解密" + key);
  return bundle;
}

std::vector<TableEntry> CommonTables() {
  namespace File = ConfigFileName;
  return {
      {kCommonBundle, File::Item, ConfigName::Item},          {kCommonBundle, File::Item, ConfigName::company},
      {kCommonBundle, File::Default, ConfigName::DefaultCom}, {kCommonBundle, File::Default, ConfigName::Stockchance},
      {kCommonBundle, File::Default, ConfigName::Stocktech},  {kCommonBundle, File::RndEvent, ConfigName::Event},
      {kCommonBundle, File::RndEvent, ConfigName::Msg},       {kCommonBundle, File::Default, ConfigName::DefaultValue},
      {kCommonBundle, File::House, ConfigName::House},        {kCommonBundle, File::Auction, ConfigName::Auction},
      {kCommonBundle, File::Auction, ConfigName::Manager},    {kCommonBundle, File::Auction, ConfigName::Skill},
      {kCommonBundle, File::Auction, ConfigName::AuctionNpc}, {kCommonBundle, File::Unlock, ConfigName::Unlock},
      {kCommonBundle, File::Unlock, ConfigName::FirstUse},    {kCommonBundle, File::Unlock, ConfigName::Describe},
      {kCommonBundle, File::Achieve, ConfigName::Achieve},    {kCommonBundle, File::Achieve, ConfigName::Production},
      {kCommonBundle, File::Auction, ConfigName::Giftbag},
  };
}

std::vector<TableEntry> DifficultyTables(DifficultyMode difficulty) {
  const std::string bundle = BundleName(difficulty);
  return {
      {bundle, ConfigFileName::Tech, ConfigName::Tech},
      {bundle, ConfigFileName::Robot, ConfigName::RobotTech},
      {bundle, ConfigFileName::Robot, ConfigName::Competition},
      {bundle, ConfigFileName::Robot, ConfigName::Gift},
      {bundle, ConfigFileName::Hospital, ConfigName::Hosevent},
      {bundle, ConfigFileName::Hospital, ConfigName::Hosfee},
      {bundle, ConfigFileName::Hospital, ConfigName::Hosstatus},
      {bundle, ConfigFileName::Hospital, ConfigName::Hostech},
  };
}

std::vector<TableEntry> SandboxTables() {
  return {
      {kCommonBundle, ConfigFileName::StockDemo, ConfigName::DefaultComDemo},
      {kCommonBundle, ConfigFileName::StockDemo, ConfigName::StockchanceDemo},
      {kCommonBundle, ConfigFileName::StockDemo, ConfigName::DefaultValueDemo},
  };
}

namespace {

void ReadTable(const TableEntry& entry) {
  const std::string path = GlobalData::AssetPath() + entry.abFileName + ".ab";
  const Bundle& bundle = ABLoad::LoadAssetBundles(path);
  const auto text = bundle.texts.find(entry.configFileName);
  if (text == bundle.texts.end()) Fail("{}: the bundle has no text {}", path, entry.configFileName);
  XmlLoad::LoadByString(text->second, entry.configName);
}

}  // namespace

void LoadDataConfig(const TableEntry& entry) {
  Log::Info(fmt::format("开始加载ab {}", entry.configName));
  // If this throws, the line below is not logged, and the last start line names the table.
  ReadTable(entry);
  Log::Info(fmt::format("加载ab成功 url={};{}", GlobalData::AssetPath(), entry.configName));
}

void LoadSandboxTables() {
  for (const TableEntry& entry : SandboxTables()) {
    Log::Info(fmt::format("开始加载ab {}", entry.configName));
    ReadTable(entry);
    Log::Info(fmt::format("加载ab成功 {}", entry.configName));
  }
}

void LoadTables(const std::vector<TableEntry>& entries) {
  // An exception ends the loop, so the entries behind the failing one are not loaded.
  for (const TableEntry& entry : entries) LoadDataConfig(entry);
}

}  // namespace jiaye
