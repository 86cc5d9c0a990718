#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date.h"
#include "core/event.h"
#include "core/ordered_map.h"
#include "data/records/development.h"
#include "data/xml_data.h"

namespace jiaye {

class PlayerInfo;

// What a technology does. The numbers are the codes of the column "effect".
enum class TechEffect {
  None,
  MakeSpeed,  // These three are percentages on the listed items.
  MakeCost,
  SellPrice,
  NewProduct,
  Capacity,  // These four raise a limit of the company for good.
  ProductLineStaff,
  MarketStaff,
  Lines
};

// One row of "Tech", with the level that the player has reached.
struct Technology {
  struct Prerequisite {
    std::string id;
    int level = 0;
  };

  std::string id;
  std::string name;
  std::string icon;
  std::string desc;  // With the value filled in.
  std::string company;
  TechEffect effect = TechEffect::None;
  std::vector<std::string> items;
  float value = 0;
  int max = 0;
  int cost = 0;
  int time = 0;
  std::vector<Prerequisite> pre;
  int level = 0;

  bool IsAtMax() const { return level >= max; }
};

// Research: the level of every technology, the levels under way, and the items that each company type deals with.
class SATManage {
 public:
  using TechList = std::vector<const Technology*>;

  explicit SATManage(PlayerInfo& play);
  SATManage(PlayerInfo& play, StateData::SATData data);

  // Pays for the next level from the company's funds and starts it today. Only short funds are explained to the
  // player: the screens do not offer a technology that is running, finished or still waiting for another.
  bool AddUpdata(std::string_view id);

  // Completes the research that is due when the day `now` ends.
  void RefreshTime(Date now);

  // The bonus in percent, for one of the three percentage effects.
  float GetAdditionByType(std::string_view id, TechEffect type, std::string_view comtype) const;
  // Grows with every level completed, so that whoever keeps a bonus can tell when to look it up again.
  int LevelsCompleted() const { return levelsCompleted_; }

  // The products of a company type and their ingredients. The list only grows.
  const std::vector<std::string>& products(std::string_view comTypeId) const;

  // How many of those are made goods.
  int GetUnluckItemNum(std::string_view comTypeId) const;

  // The share of a company type's technologies that have reached their highest level, from 0 to 1.
  float JudgeMaxLvByComId(std::string_view comTypeId) const;

  // Every technology, in table order.
  TechList GetAllSATData() const;
  const Technology& GetDataById(std::string_view id) const;
  bool FrontIsSatisfy(const Technology& tech) const;

  // The research under way, or null.
  const StateData::UpdateSATDate* GetUpdateSATDate(std::string_view id) const;

  // Today included. Nothing while the technology is not under research.
  std::optional<int> GetDaysLeft(std::string_view id) const;

  // The technologies of a company type whose prerequisites are met: those with levels to go, and those without.
  TechList GetOpenTechs(std::string_view comTypeId) const;
  TechList GetCompletedTechs(std::string_view comTypeId) const;

  // The technologies, of any company type, that wait for a higher level of one of `shown`.
  TechList GetNextTech(const TechList& shown) const;

  StateData::SATData Save() const;

  // A level has been completed, for the company type given.
  Event<const std::string&> JudgeIsCompleteSat;

 private:
  struct ProductList {
    std::vector<std::string> ids;
    int madeCount = 0;
  };

  // What one company type's research adds up to for one item, by percentage effect.
  struct ItemBonus {
    std::string company;
    std::array<float, 3> percent{};
  };

  static bool ListIsHave(const std::vector<std::string>& list, std::string_view id);

  void InitByConfig(const XmlData& table);
  const ProductList& ProductsOf(std::string_view comTypeId) const;
  TechList ReachableTechs(std::string_view comTypeId, bool isAtMax) const;
  void AddProductIds(std::string_view comTypeId, std::string_view productId);
  void UpdataByID(const std::string& id);
  void JudgeOpen();
  void SumBonuses();

  PlayerInfo& play_;
  XmlData itemConfig_{ConfigName::Item};
  OrderedMap<Technology> techs_;
  std::vector<StateData::UpdateSATDate> update_;
  OrderedMap<ProductList> products_;
  OrderedMap<std::vector<ItemBonus>> bonusesByItem_;
  int levelsCompleted_ = 0;
};

}  // namespace jiaye
