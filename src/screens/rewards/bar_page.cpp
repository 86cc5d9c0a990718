/*
 * Builds the bar's list from scratch on each refresh: first the adverts, then the shop's title and
 * goods, and last the block of buttons. Adverts and goods both become a ShopRow, which AddItme
 * puts into a pooled row with its click handler. The order on screen comes from the order of the
 * calls, because each part is moved to the end as it is added. Taking an advert's offer refreshes
 * the page, so that its counts and captions are read again.
 */
#include "screens/rewards/bar_page.h"

#include "data/unit.h"
#include "framework/icons.h"
#include "framework/music.h"
#include "rules/player_info.h"
#include "rules/rewards/achievements.h"
#include "rules/rewards/adverts.h"
#include "rules/rewards/bridge.h"
#include "rules/rewards/shop.h"
#include "screens/rewards/share.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

// Places in the bar's list of icons, counted from 0.
enum Icon { kAngel, kFirstAid, kHourglass, kReception, kTaxCard = 13 };

std::string EnergyText(int energy, int full) { return fmt::format("积累次数：{}/{}", energy, full); }

}  // namespace

void BarMessageItem::InitShow(const ShopRow& shown, Action onClick) const {
  // Icon files are counted from 1 while the places start at 0, so kAngel (0) loads "1" and
  // kTaxCard (13) loads "14".
  SetSprite("Image", LoadBarIcon(std::to_string(shown.icon + 1)));
  SetText("Mtype", shown.title);
  SetText("Accuracy", shown.amount);
  SetText("Desc", shown.description);
  SetText("Button/Text", shown.button);
  OnClick("Button", std::move(onClick));
}

void BarPanel::Init() {
  OnClick("Scroll View/Viewport/Content/btn/BtnHelp", [] { AndroidSDK::GetSinagle().ShowFAQS(); });
  OnClick("Scroll View/Viewport/Content/btn/btnShare", [] { Center().sharePanel->InitShow(shareType::shareNews); });
  btnMusic_.onClick_AddListener(*this, [this] {
    MusicManage::Single().ToggleAndStoreMute();
    RefreshView();
  });
  toggle_.onValueChanged.Subscribe(*this, [](bool isOn) { Player().setting.AwardAttention = isOn; });
}

void BarPanel::ShowView() {
  // Cash earned here has nothing to do with an auction that the player ran short in.
  Player().lookAdRewar = false;
  BaseGmManage::ShowView();
  RefreshView();
}

void BarPanel::RefreshView() {
  toggle_.SetOn(Player().setting.AwardAttention);
  btnMusic_.SetCaption(MusicManage::Single().AllMute() ? "声音:关" : "声音:开");

  prefabItem_.HideAll();
  AddViewByAdEdition();
  // The rows have just been moved to the end of the list, so the buttons must be moved after them.
  list_.Find("btn").SetAsLastSibling();
}

void BarPanel::AddViewByAdEdition() {
  PlayerInfo& play = Player();
  const Shop shop(play);
  const char* aid = shop.IsFatherFrozen() ? "医院爸爸延长冰冻时间" : "医院爸爸回复少量生命";
  const std::string timeEnergy = EnergyText(play.achieves.GetTimeBackTimes(), Unit::AwardBackTime);
  const std::string speedEnergy = EnergyText(play.setting.SpeedTime, Unit::ad_SpeedTimes) + "(可点击日期开关) ";
  // An empty caption tells AddAdvert that the offer isn't charged yet, so these two texts decide
  // more than what the button says.
  const char* timeButton = play.awradManage->IsTimeBackCharged() ? "使用" : "";
  // Uncharged gives no caption. Once charged, the caption tells whether the speed is switched on
  // (Speed4 is 1) or off.
  const char* speedButton = !play.awradManage->IsSpeedCharged() ? "" : play.setting.Speed4 == 1 ? "已激活" : "未激活";

  AddAdvert(AdAwardType::money, {"天使基金", shop.MoneyAmount(), "可以获得少量资金", "", kAngel});
  AddAdvert(AdAwardType::hp, {"急救箱", shop.HpAmount(), aid, "", kFirstAid});
  AddAdvert(AdAwardType::revenue,
            {"减税卡", "10w以内减免10%手续费", "减少公司资金和个人资金的转出手续费", "", kTaxCard});
  AddAdvert(AdAwardType::timeback, {"时光鸡", timeEnergy, "集满能量后可回到30天内", timeButton, kHourglass});
  AddAdvert(AdAwardType::Indinvitation, {"商务酒会", Shop::InvitationAmount(), "获得商务邀请函", "", kReception});
  AddAdvert(AdAwardType::speed, {"时间沙漏", speedEnergy, "集满能量后可加速100%", speedButton, kHourglass});

  // Placed after the adverts and before the goods are added, so that it heads the shop's part of
  // the list.
  list_.Find("ShopTitle").SetAsLastSibling();
  for (const std::string_view id : Shop::kListed) AddConfigItem(id);
}

// An offer that comes with a caption for its button is charged, and needs no more adverts.
void BarPanel::AddAdvert(AdAwardType type, ShopRow offer) {
  // Must be read before the caption is filled in below, or an uncharged offer would look charged
  // too.
  const bool isCharged = !offer.button.empty();
  const bool isReady = Player().awradManage->JudgeIsCD(type);
  if (!isCharged) offer.button = isReady ? "观看" : "冷却中";
  ButtonExtend& button = AddItme(offer, [this, type] {
    Player().awradManage->TakeOffer(type);
    RefreshView();
  });
  // A charged offer can be taken even while its advert is cooling down, and an uncharged one only
  // when the advert is ready.
  button.SetInteractable(isCharged || isReady);
  button.GetSceneObject().Set("kind", std::string(isCharged ? "gold" : "main"));
}

void BarPanel::AddConfigItem(std::string_view id) {
  // An id for which Describe gives nothing gets no row. The click handler keeps the id as a view,
  // so the text behind it must outlive the row.
  if (const std::optional<ShopRow> goods = Shop(Player()).Describe(id)) {
    AddItme(*goods, [id] { Shop(Player()).BuyItemTool(id); });
  }
}

// Gives the row's button.
ButtonExtend& BarPanel::AddItme(const ShopRow& shown, Action onClick) {
  BarMessageItem& row = prefabItem_.Instantiate();
  // A reused row would otherwise keep its old place among the list's children.
  row.GetSceneObject().SetAsLastSibling();
  row.InitShow(shown, std::move(onClick));
  return row.ButtonAt("Button");
}

}  // namespace jiaye
