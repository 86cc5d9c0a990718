#include "rules/rewards/sharing.h"

#include "core/version.h"
#include "data/unit.h"
#include "rules/player_info.h"
#include "rules/rewards/achievements.h"

namespace jiaye {
namespace {

constexpr int kPictureOnly = 2;
constexpr int kLinkPage = 3;

}  // namespace

void RequestShare(shareType kind, ShareChannel channel) {
  AndroidSDK& bridge = AndroidSDK::GetSinagle();
  bridge.sdkshareType = kind;
  if (kind == shareType::shareNews) {
    bridge.Share(static_cast<int>(channel), kLinkPage, "来自爸爸的邀请", "诚邀富二代的你，重振家业，走上人生巅峰",
                 JIAYE_SHARE_LINK, "shareimag");
  } else if (kind == shareType::shareImagfirstpackage) {
    bridge.Share(static_cast<int>(channel), kPictureOnly, "", "", "", "shareImagfirstpackage");
  }
}

void ShareSuccess(shareType kind) {
  AchievesManage* achieves = ObjectManage::GetObject<AchievesManage>();
  if (!achieves || (kind != shareType::shareNews && kind != shareType::shareImagfirstpackage)) return;

  Shell& shell = achieves->shell;
  if (kind != shareType::shareNews || achieves->ShareNewsvision() == AppVersion()) {
    return shell.Notice("系统提示", "分享成功! ");
  }
  achieves->SetBuydata(Unit::Treasurecard, 1);
  achieves->SetShareNewsvision(AppVersion());
  if (PlayerInfo* play = PlayerInfo::Instance()) play->AddCollect(Unit::Treasurecard, 1);
  shell.Notice("系统提示", "分享成功! 获得秘宝卷一个", achieves->Bind([&shell] { shell.OnCollected(); }));
}

}  // namespace jiaye
