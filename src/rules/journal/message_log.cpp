/*
 * Logs dated messages and decides what the player sees of each. addMessage fills in the text,
 * drops the oldest lines beyond the limit and asks for a new headline, then opens a dialog if the
 * message names a row and PopsUp agrees. The lines themselves go into the save, while the dialogs
 * take title and icon from the message table.
 */
#include "rules/journal/message_log.h"

#include "core/text.h"
#include "core/tick.h"
#include "rules/player_info.h"

namespace jiaye {
namespace {

constexpr size_t kMessagesKept = 30;

// Empty for a number that is no message type.
std::string_view TagOf(MessageType type) {
  switch (type) {
    case MessageType::House:
      return "[商铺]";
    case MessageType::Horse:
      return "[大赛]";
    case MessageType::Stock:
      return "[股市]";
    case MessageType::Auction:
      return "[拍卖]";
    case MessageType::Hospital:
      return "[医院]";
    case MessageType::RobotTech:
      return "[研究]";
    case MessageType::Manager:
    case MessageType::Commpany:
    case MessageType::Cooperation:
      return "[公司]";
    case MessageType::System:
    case MessageType::AD:
      return "[系统]";
  }
  return {};
}

}  // namespace

MessageManage::MessageManage(PlayerInfo& play) : play_(play) {}

MessageManage::MessageManage(PlayerInfo& play, std::vector<StateData::MessageData> data)
    : play_(play), message_(std::move(data)) {
  // A bad type or date fails the load here. The length is not cut: a log above the limit shrinks
  // at the next addMessage.
  for (const StateData::MessageData& message : message_) {
    if (TagOf(message.Type).empty()) Fail("a message has the unknown type {}", static_cast<int>(message.Type));
    CheckDate(message.Time);
  }
  RefreshMessageShow();
}

void MessageManage::addMessage(std::string_view str, MessageType type, std::string_view id, Action OnClick,
                               const std::vector<std::string>& parma) {
  // The father's death is told in its dialog alone.
  if (id != ConfigId::Message::hospital_die) {
    message_.push_back({type, ToolExent::toSaveTime(play_.GameTime()), FillIn(str, parma)});
  }
  while (message_.size() > kMessagesKept) message_.erase(message_.begin());
  RefreshMessageShow();
  // OnClick runs from the dialog alone, so it is dropped when none opens. PopsUp may look up the
  // row, hence the check for an empty id first.
  if (!id.empty() && PopsUp(type, id)) ShowDialog(id, std::move(OnClick), parma);
}

std::string MessageManage::GetMessageBuyID(std::string_view id) const {
  return Unescape(messageConfig_[id][ConfigField::Msg::desc]);
}

std::string MessageManage::MessageToString(const StateData::MessageData& data) {
  return fmt::format("{}:{}{}", ToolExent::ToString(*data.Time, DateStyle::MonthDay), TagOf(data.Type),
                     std::string_view(data.Content));
}

void MessageManage::RefreshMessageShow() {
  // The newest message is read when the task runs, not when it is posted, so after several
  // messages before one pump the headline shows the last of them. An empty log leaves the headline
  // as it is.
  TickManage::Post(headlineRefreshes_, [this] {
    if (!message_.empty()) play_.shell.SetHeadMessage(MessageToString(message_.back()), message_.back());
  });
}

bool MessageManage::PopsUp(MessageType type, std::string_view id) const {
  const StateData::PlaySetting& setting = play_.setting;
  switch (type) {
    case MessageType::Stock:
      // A stock message whose row has no icon is logged without a dialog.
      return messageConfig_[id][ConfigField::Msg::icon] != kNoValue;
    case MessageType::House:
      return setting.BuildAttention;
    case MessageType::Horse:
      return setting.HouseAttention;
    case MessageType::Manager:
      return setting.ManagerAttention;
    case MessageType::Auction:
      return setting.AuctionAttion;
    case MessageType::Cooperation:
      return setting.CooperationAttention;
    case MessageType::RobotTech:
      return false;
    // Hospital, Commpany, System and AD messages have no switch in the settings and open their
    // dialog each time.
    default:
      return true;
  }
}

void MessageManage::ShowDialog(std::string_view id, Action onDismiss, const std::vector<std::string>& values) {
  const Row& row = messageConfig_[id];
  ShowContect dialog{.title = row[ConfigField::Msg::title],
                     .contect = values.empty() ? row[ConfigField::Msg::desc] : FillIn(GetMessageBuyID(id), values),
                     .buttons = {{"了解", std::move(onDismiss)}},
                     .index = row[ConfigField::Msg::icon]};
  if (id == ConfigId::Message::hospital_danger && !play_.setting.IsGetLifeMed) {
    // Captures the player and not this log, because a time-back replaces the log while the player
    // object stays.
    dialog.buttons.push_back({"观看广告", play_.Bind([&play = play_] { play.ADRewardLifeMed(); })});
  }
  play_.shell.ShowHint(std::move(dialog));
}

}  // namespace jiaye
