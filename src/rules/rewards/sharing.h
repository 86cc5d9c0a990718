#pragma once

#include "rules/rewards/bridge.h"

namespace jiaye {

enum class ShareChannel { Wechat = 1, WechatMoments, QQ, Weibo, QQMoments };

// Asks the platform to share the invitation page or the winner's picture. The other kinds send nothing.
void RequestShare(shareType kind, ShareChannel channel);

// Thanks the player. The invitation earns one treasure card in each version of the game, even on the title screen.
void ShareSuccess(shareType kind);

}  // namespace jiaye
