/*
 * Fills the rows for auction lots, storeroom things and rival bidders. Rows are reused, so the
 * methods that set a lot's state write the highlight each time rather than rely on what the row
 * showed before.
 */
#include "screens/ventures/auction_rows.h"

#include <fmt/core.h>

#include "core/log.h"
#include "core/number_text.h"
#include "framework/icons.h"

namespace jiaye {
namespace {

// What a lot shows until it comes up.
Sprite Placeholder() { return Resources::LoadSprite("Ui/lot"); }

// A state without a case of its own reads as not won, and so would a newly added one.
std::string_view Outcome(LotState state) {
  switch (state) {
    case LotState::Waiting:
      return "未开拍";
    case LotState::Won:
      return "已拍到";
    case LotState::Passed:
      return "弃拍";
    case LotState::Stopped:
      return "停止拍卖";
    default:
      return "未拍到";
  }
}

}  // namespace

void AuctionItem::InitAuctionPanel(const Sprite& icon, LotState state) const {
  // The caller passes the real icon even for a waiting lot; it is withheld here.
  SetSprite("Image", state == LotState::Waiting ? Placeholder() : icon);
  SetText("state", Outcome(state));
  ShowChild("choose", false);
  GetSceneObject().Set("isWon", state == LotState::Won);
}

// Touches the caption and highlight alone, so the picture stays whatever was set last.
void AuctionItem::SetButtonText() const {
  SetText("state", "竞拍中");
  ShowChild("choose", true);
}

void AuctionItem::ShowWaiting() const {
  SetSprite("Image", Placeholder());
  SetText("state", "等待中");
  ShowChild("choose", false);
  // Clears what a won lot may have left on a reused row.
  GetSceneObject().Set("isWon", false);
}

void AuctionItem::InitCollect(const Storeroom::Entry& entry, Action use) const {
  SetSprite("Image", LoadAuctionIcon(entry.icon));
  SetText("panel/name", entry.name);
  SetText("panel/info", entry.description);
  SetText("panel/price", fmt::format("拥有数量:{}", entry.count));
  // Two separate conditions: a thing that cannot be used has no button at all, while one already
  // in force keeps a disabled button with a different caption.
  ShowChild("Button", entry.usable);
  ButtonAt("Button").SetCaption(entry.isInForce ? "已使用" : "使用");
  ButtonAt("Button").SetInteractable(!entry.isInForce);
  OnClick("Button", std::move(use));
}

void AuctionNPC::InitPanel(const StateData::AuctionNpcData& rival) {
  // Kept for the log line in ShowStata, the one place that reads it.
  tier_ = rival.type;
  GetSceneObject().SetName(fmt::format("npc_{}", rival.typeid_));
  SetText("name", rival.Id);
  SetSprite("bg/icon", LoadHeadIcon(rival.icon));
  ShowMood("等待中", false);
}

void AuctionNPC::ShowStata(bool isBuy, float price) const {
  ShowMood(isBuy ? "出价中" : "思考中", isBuy);
  // The old bid text can stay, since ShowMood has just hidden the bubble that holds it.
  if (!isBuy) return;
  const std::string bid = ToolExent::ToUnitString(price);
  SetText("talk/Text", bid);
  Log::Info(fmt::format("<color=yellow>第{}档位, 出价{}</color>", tier_, bid));
}

// The buy sign and the speech bubble switch together, so neither can show without the other.
void AuctionNPC::ShowMood(std::string_view mood, bool isBidding) const {
  SetText("state/think", mood);
  ShowChild("state/buy", isBidding);
  ShowChild("talk", isBidding);
}

}  // namespace jiaye
