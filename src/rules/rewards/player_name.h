#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jiaye {

class PlayerInfo;

// The words that a name may not contain, and the barred versions of the game. A missing file bars nothing.
class BlacklistMgr {
 public:
  // Reads the shipped files at its first use.
  static const BlacklistMgr& GetInstance();

  // Reads "ErroStr.txt" and "Version.xml" from a folder, given with its closing slash.
  explicit BlacklistMgr(const std::string& folder);

  // True when a banned word stands anywhere in the text, in the same case.
  bool GetBlackText(std::string_view text) const;

  bool GetBlackVersion(std::string_view version) const;
  const std::string& GetVersion() const { return gameVersion_; }

 private:
  std::vector<std::string> blackText_;
  std::vector<std::string> blackVersions_;
  std::string gameVersion_;
};

// Stores the winner's name and reports the win under it, or says what is wrong with the name.
bool ConfirmPlayName(PlayerInfo& play, std::string_view name,
                     const BlacklistMgr& blacklist = BlacklistMgr::GetInstance());

}  // namespace jiaye
