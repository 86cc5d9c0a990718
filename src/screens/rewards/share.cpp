/*
 * Passes the chosen channel to RequestShare with the kind that InitShow stored. A channel, the
 * back button and the mask all leave through HideView, so the check there covers every way out.
 */
#include "screens/rewards/share.h"

#include <utility>

#include "rules/player_info.h"

namespace jiaye {
namespace {

constexpr std::pair<std::string_view, ShareChannel> kChannels[] = {
    {"btnShare/btnWechat", ShareChannel::Wechat},
    {"btnShare/btnWechatMoments", ShareChannel::WechatMoments},
    {"btnShare/btnQQ", ShareChannel::QQ},
    {"btnShare/btnWeBo", ShareChannel::Weibo},
    {"btnShare/btnQQMoments", ShareChannel::QQMoments},
};

}  // namespace

void SharePanel::Init() {
  for (const auto& [path, channel] : kChannels) OnClick(path, [this, channel = channel] { Share(channel); });
  OnClick("back", [this] { HideView(); });
  OnClickMaskCallback([this] { HideView(); });
}

void SharePanel::InitShow(shareType kind) {
  shareType_ = kind;
  ShowView();
}

void SharePanel::Share(ShareChannel channel) {
  // Closing comes first, so with shareImagfirstpackage the donationAction has run before the share
  // is requested.
  HideView();
  RequestShare(shareType_, channel);
}

// The winner's picture stands before the ending, which follows whether or not it was shared.
void SharePanel::HideView() {
  const PlayerInfo* play = PlayerInfo::Instance();
  // IsShow keeps a second HideView, on a panel already closed, from running the action again.
  if (IsShow() && shareType_ == shareType::shareImagfirstpackage && play && play->donationAction) {
    play->donationAction();
  }
  PopupUIbase::HideView();
}

}  // namespace jiaye
