/*
 * Draws the page's boxes for the storeroom, the achievements and the settings, and wires their
 * buttons. The first two boxes turn their own records into Latest lines, which ShowLatest then
 * puts into the same layout of rows. RefreshView reads everything again from the player's data and
 * the music manager, so the page holds no copy that could fall behind. Showing the page's buttons
 * triggers that refresh too, while hiding them doesn't.
 */
#include "screens/rewards/collection_page.h"

#include <fmt/core.h>

#include "core/number_text.h"
#include "data/unit.h"
#include "framework/icons.h"
#include "framework/music.h"
#include "rules/economy/player_packet.h"
#include "rules/player_info.h"
#include "rules/rewards/achievements.h"
#include "rules/rewards/bridge.h"
#include "screens/rewards/achievement_list.h"
#include "screens/rewards/gift_code.h"
#include "screens/rewards/production_list.h"
#include "screens/ventures/auction_screen.h"

namespace jiaye {
namespace {

// Each box's panel needs rows named "info (0)" to "info (2)" to match this number.
constexpr size_t kLatestRows = 3;

// One line of a box's latest news.
struct Latest {
  Nullable<SaveTime> time;
  std::string name;
  Sprite icon;
};

std::string ShortDate(const Nullable<SaveTime>& time) {
  // A missing time gives empty text, which also clears the date that the label held before.
  return time ? fmt::format("考拉{}/{}/{}", time->Year - Unit::offsetYear, time->Month, time->Day) : "";
}

// With a single line, row 0 is filled and rows 1 and 2 are hidden. Lines after the third are
// dropped, so callers must put the ones to be seen first.
void ShowLatest(const SceneObject& panel, const std::vector<Latest>& lines) {
  for (size_t k = 0; k < kLatestRows; ++k) {
    SceneObject& row = panel.Find(fmt::format("info ({})", k));
    row.SetActive(k < lines.size());
    if (k >= lines.size()) continue;
    Label(row.Find("time")).SetText(ShortDate(lines[k].time));
    Label(row.Find("name")).SetText(lines[k].name);
    Image(row.Find("icon")).SetSprite(lines[k].icon);
  }
}

}  // namespace

void CollectionPanel::Init() {
  BindFeature(boxes_.ButtonAt("BtnStoreroom"), ConfigId::UnLock::collect, [this] {
    auctionPanel->InitCollect();
    ShowFirstTip(ConfigId::firstID::collect);
  });
  boxes_.OnClick("BtnAchievement", [this] { achievePanel_->ShowView(); });
  InitSettings();
}

void CollectionPanel::InitSettings() {
  boxes_.SetText("BtnAuction/uppanel/data", "当前版本: " + Unit::vision);
  boxes_.OnClick("BtnAuction/uppanel/btnround/btn", [this] {
    MusicManage::Single().ToggleAndStoreMute();
    RefreshSound();
  });
  boxes_.OnClick("BtnAuction/btns/btnproduction", [this] { productionPanel_->InitShow(); });
  boxes_.OnClick("BtnAuction/btns/btnCode", [] { Center().codePanel->InitShow(); });
  boxes_.OnClick("BtnAuction/btns/btnPay", [] { AndroidSDK::GetSinagle().SupplyOrder(); });
  boxes_.OnClick("BtnAuction/btns/btnhelp", [] { AndroidSDK::GetSinagle().ShowFAQS(); });
}

void CollectionPanel::RefreshView() {
  RefreshAuction();
  RefreshAchievementPanel();
  // Shown gives null when there is no open storeroom to refresh, and the page then does nothing
  // more for it.
  if (AuctionPanel* inner = auctionPanel.Shown()) inner->RefreshView();
  RefreshSound();
}

// The bar has a sound switch too, so this one keeps no state of its own.
void CollectionPanel::RefreshSound() {
  boxes_.Child("BtnAuction/uppanel/btnround/Slider").Set("on", !MusicManage::Single().AllMute());
}

void CollectionPanel::SetButtonPanel(bool isActive) {
  ShowChild("Buttons", isActive);
  if (isActive) RefreshView();
}

void CollectionPanel::RefreshAuction() {
  const PlayerInfo& play = Player();
  std::vector<Latest> lines;
  // All the pieces are turned into lines, and the order of historyCollects decides which three of
  // them appear. The time comes from the player's record, the name and icon from the auction's
  // item.
  for (const StateData::HistoryCollect& piece : play.historyCollects) {
    const Collectible& item = play.auction->GetItem(piece.Id);
    lines.push_back({piece.GetTime, "藏品:" + item.name, LoadAuctionIcon(item.icon)});
  }
  boxes_.SetText("BtnStoreroom/uppanel/info", "提供的魅力值: " + General(play.collect->GetALLCharm()));
  // Exactly one of the two is visible: the notice for an empty storeroom, or the panel with the
  // news.
  boxes_.ShowChild("BtnStoreroom/without", lines.empty());
  boxes_.ShowChild("BtnStoreroom/infopanel", !lines.empty());
  ShowLatest(boxes_.Child("BtnStoreroom/infopanel"), lines);
}

void CollectionPanel::RefreshAchievementPanel() {
  const AchievesManage& achieves = Player().achieves;
  std::vector<Latest> lines;
  for (const std::string& id : achieves.LastAchieves()) {
    const Achievement& row = *achieves.FindRow(id);
    // Each id from LastAchieves must have both a row and a state, because neither result is
    // checked.
    lines.push_back({achieves.FindState(id)->Time, "成就:" + row.name, LoadAchieveIcon(row.icon)});
  }
  boxes_.SetText("BtnAchievement/uppanel/data/point", fmt::format("成就点数:{}", achieves.GetScore().first));
  // With 12 of 80 completed this reads "完成数:12/80".
  boxes_.SetText("BtnAchievement/uppanel/data/over",
                 fmt::format("完成数:{}/{}", achieves.GetNumOfCompleted(), achieves.GetNumOfAchieves()));
  // This notice lies inside the info panel, so the panel itself is left alone here, unlike the
  // storeroom's.
  boxes_.ShowChild("BtnAchievement/infopanel/noAchieves", lines.empty());
  ShowLatest(boxes_.Child("BtnAchievement/infopanel"), lines);
}

}  // namespace jiaye
