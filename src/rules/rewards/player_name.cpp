/*
 * Puts a winner's name through three checks, for an empty name, a long one and a banned word, and
 * the first that fails refuses it with its own message. Only a name that passes them is stored,
 * and then the win is reported. The word and version lists are read when a BlacklistMgr is built
 * and stay fixed after that.
 */
#include "rules/rewards/player_name.h"

#include <algorithm>
#include <fstream>

#include <pugixml.hpp>

#include "core/contains.h"
#include "core/text.h"
#include "data/paths.h"
#include "rules/player_info.h"
#include "rules/rewards/achievements.h"

namespace jiaye {
namespace {

// In UTF-16 code units, as the platform counts.
constexpr size_t kLongestName = 6;

}  // namespace

const BlacklistMgr& BlacklistMgr::GetInstance() {
  static const BlacklistMgr instance(GlobalData::AssetPath() + "text/");
  return instance;
}

BlacklistMgr::BlacklistMgr(const std::string& folder) {
  std::ifstream words(folder + "ErroStr.txt");
  for (std::string word; words >> word;) blackText_.push_back(word);

  pugi::xml_document document;
  document.load_file((folder + "Version.xml").c_str());
  const pugi::xml_node version = document.child("Version");
  gameVersion_ = version.attribute("GameVersion").value();
  for (const pugi::xml_node entry : version.children("Blacklist")) {
    blackVersions_.emplace_back(entry.attribute("Version").value());
  }
}

bool BlacklistMgr::GetBlackText(std::string_view text) const {
  return std::ranges::any_of(blackText_, [&](const std::string& word) { return text.find(word) != text.npos; });
}

bool BlacklistMgr::GetBlackVersion(std::string_view version) const {
  // A Blacklist entry without a Version attribute is stored as an empty text, which an empty
  // version would otherwise match.
  return !version.empty() && Contains(blackVersions_, version);
}

bool ConfirmPlayName(PlayerInfo& play, std::string_view name, const BlacklistMgr& blacklist) {
  if (name.empty()) return play.shell.Refuse("角色名不能为空");
  // An emoji beyond U+FFFF counts as two units, so four of them make 8 and are refused.
  if (ToUtf16(name).size() > kLongestName) return play.shell.Refuse("角色名长度不能超过6个");
  if (blacklist.GetBlackText(name)) return play.shell.Refuse("角色名包含违禁词汇");
  play.achieves.SetPlayName(name);
  play.ReportOutcome(true);
  return true;
}

}  // namespace jiaye
