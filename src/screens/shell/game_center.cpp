/*
 * Ties platform events to the game clock and the quit question. Lost focus and the endings each
 * take a named hold, and FollowClockHolds turns the remaining holds into a stopped or running tick
 * and auction. The back key goes out to the Android layer and returns through OnBackKey to back().
 */
#include "screens/shell/game_center.h"

#include <utility>

#include "engine/platform.h"
#include "engine/tween.h"
#include "framework/hint_panel.h"
#include "framework/music.h"
#include "framework/table_loader.h"
#include "rules/player_info.h"
#include "rules/rewards/achievements.h"
#include "rules/rewards/bridge.h"
#include "screens/shell/newspapers.h"
#include "screens/ventures/auction_screen.h"

namespace jiaye {
namespace {

constexpr float kLoadingCoverSeconds = 4;

Weak<BaseGmManage> single;

}  // namespace

GameCenter& GameCenter::Single() {
  if (!single) Fail("there is no controller");
  return static_cast<GameCenter&>(*single.Get());
}

PlayerInfo& Player() { return ObjectManage::Require<PlayerInfo>(); }

GameCenter::GameCenter(SceneObject& object) : BaseGmManage(object), tables_(object.AddComponent<AssetsLoadScript>()) {
  single = this;
  MusicManage::Single().ApplyStoredMute();

  Platform::OnFocus().Subscribe(*this, [this](bool hasFocus) {
    if (!hasFocus) return StopGame(ClockHold::Window);
    // The advert that the cover stood in for has come and gone.
    ShowChild("Loading", false);
    PlayGame(ClockHold::Window);
  });
  // The platform gets the back key first, because it may have something of its own to close.
  Platform::OnBackKey().Subscribe(*this, [] { AndroidSDK::GetSinagle().OnclickBack(); });
  AndroidSDK::GetSinagle().OnBackKey.Set(*this, [this](std::string_view) { back(); });
  AndroidSDK::GetSinagle().OnExchangeGift.Set(*this, [this](std::string_view answer) { ReceiveGift(answer); });
}

GameCenter::~GameCenter() { ObjectManage::Destroy(); }

void GameCenter::StopGame(ClockHold why) {
  // Without a tick no game is running, so no hold is recorded.
  if (!gameTick_) return;
  clockHolds_.Take(why);
  FollowClockHolds();
}

void GameCenter::PlayGame(ClockHold why) {
  if (!gameTick_) return;
  clockHolds_.Release(why);
  FollowClockHolds();
}

void GameCenter::FollowClockHolds() {
  AuctionPanel* auction = RunningAuction();
  // Releasing one reason is not enough while another remains: with Pause and Window both held,
  // regaining focus drops Window and the clock stays stopped for Pause.
  if (clockHolds_.IsHeld()) {
    gameTick_->Stop();
    if (auction) auction->PauseAuction(true);
  } else {
    if (auction) auction->ContinueAuction();
    gameTick_->Play();
  }
}

void GameCenter::ShowEnd() {
  StopGame(ClockHold::Ending);
  newPaperPanel->ShowEnd();
}

void GameCenter::ShowOver() {
  StopGame(ClockHold::Ending);
  newPaperPanel->ShowOver();
}

void GameCenter::ShowHint(ShowContect dialog) { Hint().ShowHint(std::move(dialog)); }

void GameCenter::ShowLoad() {
  ShowChild("Loading", true);
  // Drops the hide still pending from an earlier call. Otherwise a second ShowLoad after 3 seconds
  // would lose its cover 1 second later instead of 4.
  loadingCover_.Renew();
  Delay(loadingCover_, kLoadingCoverSeconds, [this] { ShowChild("Loading", false); });
}

// The exchange sets isShowQuit_ as it tests it, so pressing back again while the question is open
// does nothing. Declining clears the flag. Confirming drops the tick before quitting, after which
// StopGame and PlayGame return at once.
void GameCenter::back() {
  // The start-up picture has no dialog to ask with.
  if (!GetObject<HintPanel>() || std::exchange(isShowQuit_, true)) return;
  const auto quit = [this] {
    gameTick_.reset();
    Platform::Quit();
  };
  Ask("系统", "是否退出游戏", quit, [this] { isShowQuit_ = false; });
}

}  // namespace jiaye
