#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/owner.h"
#include "data/records/journal.h"
#include "data/xml_data.h"

namespace jiaye {

class PlayerInfo;

// The log of the last messages, to which every feature posts. The newest is the headline of the home screen.
class MessageManage {
 public:
  explicit MessageManage(PlayerInfo& play);
  MessageManage(PlayerInfo& play, std::vector<StateData::MessageData> data);

  // Logs `str`. With the id of a "Msg" row it also opens that row's dialog, unless the player has switched this type
  // off, and dismissing the dialog runs `OnClick`. `parma` fills {0}, {1} and so on in both texts.
  void addMessage(std::string_view str, MessageType type, std::string_view id = {}, Action OnClick = {},
                  const std::vector<std::string>& parma = {});

  // The same for a message whose line in the log is the text of its own row.
  void Announce(MessageType type, std::string_view id, Action OnClick = {},
                const std::vector<std::string>& parma = {}) {
    addMessage(GetMessageBuyID(id), type, id, std::move(OnClick), parma);
  }

  // The text of a "Msg" row, with its escape sequences resolved.
  std::string GetMessageBuyID(std::string_view id) const;

  // The line as the log shows it: "3月5日:[系统]" and the text.
  static std::string MessageToString(const StateData::MessageData& data);

  // Sends the newest message to the headline with the next pump of the clock.
  void RefreshMessageShow();

  // Oldest first.
  const std::vector<StateData::MessageData>& message() const { return message_; }
  const std::vector<StateData::MessageData>& Save() const { return message_; }

 private:
  bool PopsUp(MessageType type, std::string_view id) const;
  void ShowDialog(std::string_view id, Action onDismiss, const std::vector<std::string>& values);

  PlayerInfo& play_;
  XmlData messageConfig_{ConfigName::Msg};
  std::vector<StateData::MessageData> message_;
  Owner headlineRefreshes_;
};

}  // namespace jiaye
