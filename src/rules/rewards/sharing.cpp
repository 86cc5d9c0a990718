/*
 * Hands a share to the bridge and, when ShareSuccess is called for it, thanks the player and
 * perhaps gives a treasure card. The reward hangs on the version kept in the achievements: it is
 * given only while that differs from the running one, and is then set to it.
 */
#include "rules/rewards/sharing.h"

#include "core/log.h"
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
  // Without the achievements there is no shell to show a notice on, so nothing happens.
  if (!achieves || (kind != shareType::shareNews && kind != shareType::shareImagfirstpackage)) return;

  Shell& shell = achieves->shell;
  // The picture earns thanks alone, however often it is shared.
  if (kind != shareType::shareNews || achieves->ShareNewsvision() == AppVersion()) {
    return shell.Notice("系统提示", "分享成功! ");
  }
  // A delivery like any other: a time-back or a restore keeps it, and without a game the next load hands it over.
  const Parcel card{.items = {{.Itemid = Unit::Treasurecard, .Num = 1}},
                    .counters = {{.Itemid = Unit::Treasurecard, .Num = 1}}};
  if (PlayerInfo* play = PlayerInfo::Instance()) {
    play->Deliver({}, card);
  } else {
    // Book and counter change in memory first, because SaveOutsideGame writes the book at once and
    // then, if that worked, runs achieves->Save.
    achieves->folder.book.Enter({}, card);
    achieves->RaiseCounter(Unit::Treasurecard, 1);
    achieves->folder.SaveOutsideGame([achieves] { achieves->Save(); });
  }
  achieves->SetShareNewsvision(AppVersion());
  shell.Notice("系统提示", "分享成功! 获得秘宝卷一个", achieves->Bind([&shell] { shell.OnCollected(); }));
}

}  // namespace jiaye
