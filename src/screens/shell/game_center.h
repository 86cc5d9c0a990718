#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/tick.h"
#include "framework/screen.h"
#include "rules/shell.h"

namespace jiaye {

class AchievesManage;
class AssetsLoadScript;
class AuctionPanel;
class BarPanel;
class ChangeValuePanel;
class chooseStockplanel;
class CodePanel;
class CollectionPanel;
class CommpanyList;
class CreateComInOrOutPanel;
class DonationPanel;
class Guide;
class HomeFrame;
class HospitalPanel;
class IndustryInfo;
class InvestPanel;
class MessagePanel;
class PlayerInfo;
class PlayNamePanel;
class SharePanel;
class StartAnimationPanel;
class StockInfoPanel;

// The main pages.
enum class Page { Companies, Hospital, Bar, Invest, Storeroom };

// Where the storeroom leads back to when another screen has sent the player there.
enum class StoreroomCaller { None = -1, CompanyList, CompanyPage, StockList };

// The controller of one game. It owns the player's state, the game clock and the pages, and it is what the rules
// see of the screens. The start-up scene makes it, and the end of the game destroys it.
class GameCenter : public BaseGmManage, public Shell {
 public:
  static GameCenter& Single();

  explicit GameCenter(SceneObject& object);
  ~GameCenter() override;

  // Starting and ending (game_start.cpp).
  void ShowStart();
  void LoadDifficultConfig();
  void StartNewGame();
  void ContinueGame();
  void OverGame();

  // The clock runs only while no reason holds it, and a running auction pauses with it. The father's death and the
  // endings hold it until the next game. A call that names no reason is a plain pause.
  void StopGame(ClockHold why = ClockHold::Pause) override;
  void PlayGame(ClockHold why = ClockHold::Pause) override;
  bool IsPlaying() const { return gameTick_ && gameTick_->IsPlaying(); }

  // Switching pages (game_pages.cpp).
  void HideAllPanel();
  void ShowPanel(Page page);
  // Both of the above, with the page's tab marked.
  void GoTo(Page page);
  void ShowBarPanel() override { GoTo(Page::Bar); }
  void ShowColloctPanel(StoreroomCaller caller, std::string_view companyType = {});
  void BackColloctPanel(StoreroomCaller caller, std::string_view companyType);
  void OverAuction();

  // The invest page's auction screen while a sale runs on it, or null.
  AuctionPanel* RunningAuction() const;

  // What the rules ask for (game_pages.cpp).
  void ShowHint(ShowContect dialog) override;
  void RefeshView() override;
  void RefeshCharmShow();
  void OnDayProgress(float fraction) override;
  void OnPriceStep() override;
  void OnDayChanged(Date today) override;
  void OnTimeBack(Date today) override;
  void OnCollected() override;
  void OnCollectionUsed() override;
  void OnHealthChanged() override;
  void OnAchievementDone() override;
  void OnRewardDelivered() override;
  void SetHeadMessage(const std::string& line, const StateData::MessageData& message) override;
  void ChooseCompany(std::function<void(const std::string& typeId)> onChosen) override;
  void ChooseStock(const std::string& cardId, std::function<void(const std::string& stockId)> onChosen) override;
  void ShowSetBackTime(Action beforeGoingBack) override;
  void ShowLoad() override;
  void BackGetMonoy() override;
  void ShowFirstpackageshare(bool askForName) override;
  void ShowEnd() override;
  void ShowOver() override;

  OnDemand<HomeFrame> homeFrame = AsPage();
  OnDemand<CommpanyList> commpanyList = AsPage();
  OnDemand<IndustryInfo> industryInfo = AsPage();
  OnDemand<InvestPanel> investPanel = AsPage();
  OnDemand<CollectionPanel> collectionPanel = AsPage();
  OnDemand<BarPanel> barPanel = AsPage();
  OnDemand<HospitalPanel> hospital = AsPage();

  OnDemand<ChangeValuePanel> changeValuePanel = AsPopup();
  OnDemand<CreateComInOrOutPanel> companyChooser = AsPopup();
  OnDemand<StockInfoPanel> stockInfoPanel = AsPopup();
  OnDemand<chooseStockplanel> stockChooser = AsPopup();
  OnDemand<CodePanel> codePanel = AsPopup();
  OnDemand<SharePanel> sharePanel = AsPopup();
  OnDemand<PlayNamePanel> playNamePanel = AsPopup();
  OnDemand<DonationPanel> donationPanel = AsPopup();
  OnDemand<MessagePanel> messagePanel = AsPopup();
  OnDemand<StartAnimationPanel> newPaperPanel = AsPopup();
  OnDemand<Guide> guide = AsPopup();

 private:
  enum class SaveSource { MainFile, Backup };

  void FollowClockHolds();
  bool FinishLoadingTables();
  bool loadSave(SaveSource source);
  void StartGame(bool haveSave);
  void AbandonStart();
  void back();
  void ReceiveGift(std::string_view answer);
  // Lists the collection anew in whichever storeroom is open.
  void RefreshShownStorerooms();

  AssetsLoadScript& tables_;
  std::unique_ptr<AchievesManage> achieves_;
  std::unique_ptr<PlayerInfo> player_;
  std::unique_ptr<Tick> gameTick_;
  Owner clockSteps_;
  Owner loadingCover_;
  ClockHolds clockHolds_;
  bool isShowQuit_ = false;
};

// The controller and the game being played, for screens. Both throw when there is none.
inline GameCenter& Center() { return GameCenter::Single(); }
PlayerInfo& Player();

}  // namespace jiaye
