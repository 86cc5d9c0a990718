/*
 * Shows an auction and passes the player's presses on to AuctionSale, which holds the state of the
 * sale. ShowView enters and draws the room before bidding, and Start asks the sale to begin.
 * Update then feeds it the frame time, and its OnChanged leads back to RefreshView, which redraws
 * the lot, the rivals and the buttons. shownLot_ remembers the lot drawn last, so that a change of
 * lot is handled once: the old one is stamped with its verdict and the new one introduced.
 */
#include "screens/ventures/sale_room.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/contains.h"
#include "core/number_text.h"
#include "data/unit.h"
#include "engine/stage.h"
#include "framework/hint_panel.h"
#include "framework/icons.h"
#include "framework/pop.h"
#include "rules/player_info.h"
#include "rules/ventures/auction_calendar.h"
#include "screens/shell/game_center.h"

namespace jiaye {
namespace {

// ShowParts walks this list and switches off whatever it was not given. A path that is missing
// here is ignored even when a caller asks for it.
constexpr std::string_view kParts[] = {"Image",       "Image/tipText", "helpbtn",     "room",
                                       "Npcs",        "rules",         "dec",         "ActionNextTime",
                                       "AuctionInfo", "AuctionView",   "Auctionbtns", "btnStart"};

constexpr std::string_view kPriceBarTween = "imgBg";
constexpr float kUnveilScale = 0.3f;
constexpr float kNewPriceScale = 1.25f;
constexpr float kStampScale = 1.8f;
constexpr float kVerdictSeconds = 1.8f;

const Collectible& ItemOf(const StateData::AuctionitemData& lot) { return Player().auction->GetItem(lot.Id); }

std::string NextSale() { return AuctionCalendar::NextSale(Player().GameTime()); }

}  // namespace

// The sale is held by reference and not owned, so it must outlive this room.
SaleRoom::SaleRoom(SceneObject& object, AuctionSale& sale) : BaseGmManage(object), sale_(sale) {
  OnClick("btnStart", [this] { Start(); });
  OnClick("Auctionbtns/addbtn", [this] { sale_.AddAuction(); });
  OnClick("Auctionbtns/passbtn", [this] { sale_.AskToPass(); });
  OnClick("helpbtn", [] { Hint().ShowDescribeHint("uiAuctionPanelhelp"); });
  Child("Image/Toggle").As<Toggle>().onValueChanged.Subscribe(*this, [](bool isOn) {
    Player().setting.AuctionAttion = isOn;
  });
  sale_.OnChanged.Subscribe(*this, [this] { RefreshView(); });
}

void SaleRoom::ShowView() {
  const AuctionSale::Door door = sale_.Enter();
  // With -1 no lot counts as drawn, so the first refresh introduces a lot without stamping a
  // verdict on a previous one.
  shownLot_ = -1;
  priceBar_.Complete();
  verdict_.Complete();
  Child("Image/Toggle").As<Toggle>().SetOn(Player().setting.AuctionAttion);
  SetText("Image/info", AuctionCalendar::SaleDates(Player().GameTime()));

  if (door == AuctionSale::Door::Open) {
    ShowParts({"Image", "helpbtn", "room", "Npcs", "rules", "dec"});
    SetText("dec", "\n拍卖中途离场将视为放弃本次拍卖");
    InitOtherNPC();
  } else {
    ShowParts({"Image", "helpbtn", "room"});
  }
  // These two calls must follow ShowParts, which has just hidden both the date and the button. A
  // door that is neither Open nor Closed gets both, and a press that the sale refuses is answered
  // by the hint in Start.
  ShowNextAuctiontime(door != AuctionSale::Door::Open);
  ShowChild("btnStart", door != AuctionSale::Door::Closed);
}

void SaleRoom::HideView() { ShowParts({}); }

void SaleRoom::ShowNextAuctiontime(bool isActive) const {
  ShowChild("ActionNextTime", isActive);
  if (isActive) SetText("ActionNextTime", "下轮拍卖将于" + NextSale() + "开始!");
}

void SaleRoom::ShowParts(std::initializer_list<std::string_view> shown) const {
  for (const std::string_view part : kParts) ShowChild(part, Contains(shown, part));
}

void SaleRoom::Start() {
  // Success draws nothing here, because the room is redrawn through OnChanged.
  if (!sale_.Start()) Hint().ShowDescribeHint("uiRobotRacePanelNotNext", {NextSale()});
}

void SaleRoom::Update() {
  if (sale_.AuctionOver()) return;
  sale_.Advance(Stage::DeltaTime());
  // The sale's own dialogs pause it too, so the bar follows the sale and not whoever paused it.
  sale_.IsPaused() ? Tweens::Pause(kPriceBarTween) : Tweens::ResumeAll();
}

void SaleRoom::RefreshView() {
  ShowParts({"Image", "Image/tipText", "helpbtn", "room", "Npcs", "AuctionInfo", "AuctionView", "Auctionbtns"});
  ShowLots();
  InitOtherNPC();
  // The bar of the previous price is finished before RefreshAutionInfo starts a new one, so two of
  // them never fill the same image.
  priceBar_.Complete();

  const StateData::AuctionitemData* lot = sale_.CurrentLot();
  // Going from lot 0 to lot 1 stamps lot 0 and then introduces lot 1. If the index moves on while
  // there is no current lot, the old one is still stamped but nothing is introduced.
  if (shownLot_ != sale_.LotIndex()) {
    if (shownLot_ >= 0) StampVerdict(Player().auction->Lot(shownLot_));
    // InitAutionInfo reads shownLot_ for its title, so the index is updated first.
    shownLot_ = sale_.LotIndex();
    if (lot) InitAutionInfo(*lot);
  }
  ShowChild("AuctionInfo/info", lot != nullptr);
  ShowChild("AuctionInfo/price", lot != nullptr);
  ShowChild("AuctionInfo/next", sale_.IsFinished());
  if (lot) RefreshAutionInfo(*lot);
  // This comes last because it hides the bidding buttons that ShowParts turned on above.
  if (sale_.IsFinished()) AutionOver();
}

// The lots come up in their order, so those behind the one under the hammer are still waiting.
void SaleRoom::ShowLots() {
  auctionItem_.HideAll();
  // The list is taken by reference because the current lot is recognised below by its address. A
  // copy would never match.
  const std::vector<StateData::AuctionitemData>& lots = Player().auction->Data().Items;
  for (int index = 0; index < std::ssize(lots); ++index) {
    AuctionItem& row = auctionItem_.Instantiate();
    const StateData::AuctionitemData& lot = lots[static_cast<size_t>(index)];
    // With LotIndex at 1, rows 0 and 1 show their state and those from 2 on show that they wait.
    if (index > sale_.LotIndex()) {
      row.ShowWaiting();
      continue;
    }
    row.InitAuctionPanel(LoadAuctionIcon(ItemOf(lot).icon), StateOf(lot));
    if (&lot == sale_.CurrentLot()) row.SetButtonText();
  }
}

void SaleRoom::InitOtherNPC() {
  rivals_.HideAll();
  for (const StateData::AuctionNpcData& rival : Player().auction->Data().NpcItems) {
    rivals_.Instantiate().InitPanel(rival);
  }
  ResetNpc();
}

// While a lot is under the hammer, the rival who holds its price shows the bid and the others think it over.
void SaleRoom::ResetNpc() {
  // The rivals are also seated before the bidding starts, when there is no price to react to.
  if (!sale_.CurrentLot()) return;
  const std::optional<int> bidder = sale_.Bidder();
  // A seat is matched by the name of its object, so the rows must be named in this form. Without a
  // bidder, no seat is meant to show a bid.
  const std::string holder = bidder ? fmt::format("npc_{}", *bidder) : "";
  for (const AuctionNPC* seat : rivals_.ActiveRows()) {
    seat->ShowStata(seat->GetSceneObject().Name() == holder, sale_.NowPrice());
  }
}

void SaleRoom::InitAutionInfo(const StateData::AuctionitemData& lot) const {
  const Collectible& item = ItemOf(lot);
  // The index counts from zero and the title from one, so lot 0 reads entry 1 of NumUnit. The
  // table must reach one past the last index, as at() throws beyond its end.
  SetText("AuctionInfo/tip/Text", fmt::format("第{}件拍卖品", Unit::NumUnit.at(static_cast<size_t>(shownLot_) + 1)));
  SetText("AuctionInfo/info/name", item.name);
  SetText("AuctionInfo/info/info", item.Caption(item.desc));
  SetText("AuctionInfo/info/price", "起拍价:" + ToolExent::ToUnitString(Player().auction->StartPrice(lot)));
  SetSprite("AuctionInfo/info/Image", LoadAuctionIcon(item.icon));
  Pop(Child("AuctionInfo/info/Image"), kUnveilScale);
}

void SaleRoom::RefreshAutionInfo(const StateData::AuctionitemData& lot) {
  const bool isLeading = StateOf(lot) == LotState::PlayerLeads;
  GetSceneObject().Set("isLeading", isLeading);
  SetText("AuctionInfo/price/nowprice", "当前价:" + ToolExent::ToUnitString(sale_.NowPrice()));
  SetText("AuctionInfo/price/state", isLeading ? "已出价" : "他人出价");
  Pop(Child("AuctionInfo/price/nowprice"), kNewPriceScale);

  ButtonExtend& bid = ButtonAt("Auctionbtns/addbtn");
  // A player who already leads cannot bid against himself, so the button only reports the lead.
  bid.SetInteractable(!isLeading);
  bid.SetCaption(isLeading ? "暂时领先" : "出价 " + ToolExent::ToUnitString(sale_.NextPrice()));

  const Image bar(Child("AuctionInfo/info/bg"));
  // The image handle is captured by value because the tween goes on after this function has
  // returned.
  const auto fill = [bar](float share) { bar.SetFillAmount(share); };
  // Each refresh restarts the bar over the length given by replyDelay.to, and it is emptied when
  // it completes. The id is what lets Update pause it.
  priceBar_ = Animate(*this, Player().auction->tables().replyDelay.to, fill, Ease::Linear)
                  .SetId(std::string(kPriceBarTween))
                  .OnComplete([fill] { fill(0); });
}

void SaleRoom::AutionOver() const {
  SetText("AuctionInfo/tip/Text", "本次拍卖结束");
  SetText("AuctionInfo/next", "下次拍卖将于" + NextSale() + "开始");
  ShowChild("Auctionbtns", false);
}

// The next lot comes up at once, so the fate of the last one is stamped beside it for a moment.
void SaleRoom::StampVerdict(const StateData::AuctionitemData& lot) {
  SceneObject& stamp = Child("room/verdict");
  // The delay of an earlier stamp is finished first, or it would hide the new stamp before its 1.8
  // seconds are over.
  verdict_.Complete();
  verdict_ = Delay(*this, kVerdictSeconds, [&stamp] { stamp.SetActive(false); });
  // The stamp is filled while it may still be hidden, so the previous lot does not flash up when
  // it is switched on.
  stamp.As<AuctionItem>().InitAuctionPanel(LoadAuctionIcon(ItemOf(lot).icon), StateOf(lot));
  stamp.SetActive(true);
  Pop(stamp, kStampScale);
}

}  // namespace jiaye
