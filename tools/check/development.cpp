// Managers, buildings and deals.

#include <algorithm>

#include "check/topics.h"
#include "core/contains.h"

namespace jiaye {
namespace {

using namespace Forms;

void CheckManagerForms(Inspection& in) {
  using namespace ConfigField::Manager;
  in.RowCount(ConfigName::Manager, 20);
  in.Columns(ConfigName::Manager, {{name, Text()},
                                   {level, Text()},
                                   {icon, in.Icon(kHeadIcons)},
                                   {passive, RowOf(ConfigName::Skill)},
                                   {value, RangeOf(Whole(1))},
                                   {wages, Whole(1)},
                                   {price, Whole(1)},
                                   {needCharm, Whole(0)}});
}

void CheckSkillForms(Inspection& in) {
  using namespace ConfigField::Skill;
  in.Columns(ConfigName::Skill, {{company, RowOf(ConfigName::company)}, {type, Whole(1, 3)}, {desc, Text()}});
}

void CheckHouseForms(Inspection& in) {
  using namespace ConfigField::House;
  in.RowCount(ConfigName::House, 10);
  in.Columns(
      ConfigName::House,
      {{icon, in.Icon({"BuildIcon", "im_f_", true})}, {room, Whole(1)}, {price, Whole(1)}, {maintenance, Whole(0)}});
}

void CheckDealForms(Inspection& in) {
  using namespace ConfigField::Stocktech;
  in.RowCount(ConfigName::Stocktech, 20);
  in.Columns(ConfigName::Stocktech, {{comName, Text()},
                                     {desc, Text(2)},
                                     {icon, in.Icon({"CoomperationIcon", "coop_", true})},
                                     {com, RowOf(ConfigName::company)},
                                     {itemid, RowOf(ConfigName::Item)},
                                     {type, OneOf({"1"})},
                                     {value, Whole(1, 99)},
                                     {price, Whole(1)},
                                     {maintenance, Whole(0)},
                                     {needCharm, Whole(0)}});
}

}  // namespace

void CheckDevelopmentForms(Inspection& in) {
  using namespace ConfigField::DefaultValue;
  CheckManagerForms(in);
  CheckSkillForms(in);
  CheckHouseForms(in);
  CheckDealForms(in);
  in.Settings({{talent_refresh, Whole(1)},
               {address_city, ListOf(Text())},
               {address_road, ListOf(Text())},
               {address_maxnum, Whole(2)},
               {house_fee, Whole(1, 99)},
               {house_range, RangeOf(Whole(-50, 50))},
               {coop_range, RangeOf(Whole(1))}});
}

// A deal is only worth signing for something that its company buys.
void CheckDevelopmentSense(Inspection& in) {
  using namespace ConfigField::Stocktech;
  for (const Row& deal : XmlData(ConfigName::Stocktech)) {
    const std::vector<std::string> bought =
        XmlData(ConfigName::company)[deal[com]].List(ConfigField::Company::material);
    if (!Contains(bought, deal[itemid])) {
      in.Report(ConfigName::Stocktech, deal, itemid, "is not a material of its company");
    }
  }
}

}  // namespace jiaye
