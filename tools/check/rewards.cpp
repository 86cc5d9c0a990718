// Achievements, the shop, the production list and what the name entry reads.

#include <pugixml.hpp>

#include "check/topics.h"
#include "core/version.h"

namespace jiaye {
namespace {

using namespace Forms;
namespace AchieveField = ConfigField::Achieve;
namespace GoodsField = ConfigField::Giftbag;

// The values of the type column in Achieve. Those with a name of their own have a special target
// in TargetOf, and the others share its default. kKinds is both the highest type and the number of
// types.
enum Kind { kDays = 1, kFounded = 2, kFunds = 3, kResearched = 4, kWon = 10, kKinds = 14 };

constexpr int kBarIcons = 14;
// The des of this row is a list of two texts, where the other rows have a single one.
constexpr std::string_view kFirstAidProduct = "107";

void CheckAchievementForms(Inspection& in) {
  using namespace AchieveField;
  // Both ends of a chain hold kNone. Whether the links agree with each other is left to
  // CheckChain, which needs them to name existing rows.
  const Form link = Either(kNone, RowOf(ConfigName::Achieve));
  // The value column is missing here because its form depends on the type of the row.
  // CheckRewardSense applies it once the type is known to be valid.
  in.Columns(ConfigName::Achieve, {{id, Whole(1)},
                                   {name, Text()},
                                   {desc, Text()},
                                   {icon, in.Icon({"AchieveIcon", "achieve_"})},
                                   {type, Whole(1, kKinds)},
                                   {score, Whole(1)},
                                   {pre, link},
                                   {next, link}});
  // One achievement is known to the game by its id, and it has to be of type 10.
  in.Cells(ConfigName::Achieve, type, {{Unit::firstpackageAchieveID, Whole(kWon, kWon)}});
}

void CheckShopForms(Inspection& in) {
  using namespace GoodsField;
  // What a row holds, as pairs of an item id from Auction and a count of at least 1.
  const Form items = ListOf(Tuple({RowOf(ConfigName::Auction), Whole(1)}));
  in.Columns(ConfigName::Giftbag, {{id, Whole(1)},
                                   {name, Text()},
                                   {des, Text()},
                                   {icon, Whole(1, kBarIcons)},
                                   {type, Whole(0, 2)},
                                   {price, Real(0)},
                                   {cpProductID, Text()},
                                   {canbuynum, Whole(0)}});
  // Id 110 is not among the required rows.
  in.Rows(ConfigName::Giftbag, {"103", "104", "105", "106", "107", "108", "109", "111", "112"});
  in.Cells(ConfigName::Giftbag, des, {{kFirstAidProduct, ListOf(Text(), 2, 2)}});

  // The game itself knows which card each of 103 to 109 is. Every other row has to say what it holds.
  for (const Row& goods : XmlData(ConfigName::Giftbag)) {
    // The keys are compared as text, which matches the order of numbers only for equal lengths.
    // Without the test of the size, "1050" would fall between "103" and "109" and pass for a card.
    const bool isCard = goods.Key().size() == 3 && goods.Key() >= "103" && goods.Key() <= "109";
    in.Apply(ConfigName::Giftbag, goods, gifts, isCard ? OneOf({kNone}) : items);
  }
}

// Ids 0 and 1 would be taken for the list's two row templates.
void CheckProductionForms(Inspection& in) {
  using namespace ConfigField::Production;
  // The icon number is padded, so 5 needs a recipe for cangpin_4_05.
  in.Columns(ConfigName::Production,
             {{id, Whole(2)}, {name, Text()}, {Des, Text()}, {icon, in.Icon({"Production", "cangpin_4_", true})}});
}

void CheckBannedWords(Inspection& in) {
  const std::string path = "text/ErroStr.txt";
  // A missing file reads as empty and is reported by File alone. A carriage return counts as well
  // as a line feed.
  if (in.File(path).find_first_of("\r\n") != std::string_view::npos) {
    in.ReportFile(path, "a line break, even at the end, becomes part of a word");
  }
}

void CheckVersion(Inspection& in) {
  const std::string path = "text/Version.xml";
  const std::string_view text = in.File(path);
  pugi::xml_document document;
  document.load_buffer(text.data(), text.size());
  const pugi::xml_node version = document.child("Version");
  // In pugixml a missing element or attribute reads as an empty string, so a file without them
  // ends in this finding too.
  if (version.attribute("GameVersion").value() != AppVersion()) in.ReportFile(path, "GameVersion is not this version");
  for (const pugi::xml_node entry : version.children("Blacklist")) {
    const std::string_view barred = entry.attribute("Version").value();
    // The version is known under two names, and an entry that matches either of them would bar it.
    if (barred == AppVersion() || barred == Unit::vision) in.ReportFile(path, "bars this version");
  }
}

// The form of an achievement's value for its type. For kFounded the upper bound follows the
// company table: with 8 companies the target lies between 2 and 8. For kResearched the value is no
// amount but the key of a company.
Form TargetOf(int kind) {
  switch (kind) {
    case kDays:
      return Whole(2);
    case kFounded:
      // The first company is there before any achievement listens.
      return Whole(2, XmlData(ConfigName::company).Count());
    case kFunds:
      return Real(1, std::numeric_limits<float>::max());
    case kResearched:
      return RowOf(ConfigName::company);
    case kWon:
      return Whole(1, 3);
    default:
      return Whole(1);
  }
}

// With every link answered from the other end, a chain either runs from a first row to a last one or is a ring.
void CheckChain(Inspection& in, const Row& step) {
  using namespace AchieveField;
  const XmlData steps(ConfigName::Achieve);
  // Checks pre against next, then next against pre. If row 5 has 6 as its next, row 6 must have 5
  // as its pre.
  for (const auto& [link, answer] : {std::pair(pre, next), std::pair(next, pre)}) {
    if (step[link] != kNone && steps[step[link]][answer] != step.Key()) {
      return in.Report(ConfigName::Achieve, step, link, "is not linked back");
    }
  }
  const Row* first = &step;
  // Follows pre back to the first row. A chain without a loop visits no row twice, so it needs
  // fewer steps than there are rows. In a ring of three in a table of three, walked reaches 3 and
  // the walk is stopped; without that bound it would go on for ever.
  for (int walked = 0; (*first)[pre] != kNone; ++walked) {
    if (walked == steps.Count()) return in.Report(ConfigName::Achieve, step, pre, "the chain has no first row");
    first = &steps[(*first)[pre]];
  }
}

}  // namespace

void CheckRewardForms(Inspection& in) {
  CheckAchievementForms(in);
  CheckShopForms(in);
  CheckProductionForms(in);
  CheckBannedWords(in);
  CheckVersion(in);
  in.Settings({{ConfigField::DefaultValue::firstpackage, OneOf({Unit::vision})}});
}

void CheckRewardSense(Inspection& in) {
  std::set<int> kinds;
  for (const Row& step : XmlData(ConfigName::Achieve)) {
    kinds.insert(step.Int(AchieveField::type));
    in.Apply(ConfigName::Achieve, step, AchieveField::value, TargetOf(step.Int(AchieveField::type)));
    CheckChain(in, step);
  }
  // The forms keep the types within 1 to 14, so 14 different ones mean that none is left out.
  if (std::ssize(kinds) < kKinds) in.Report(ConfigName::Achieve, "does not use every type");

  std::set<std::string> productIds;
  for (const Row& goods : XmlData(ConfigName::Giftbag)) {
    // The first row with a product id passes, and each later one with the same id is reported.
    if (productIds.insert(goods[GoodsField::cpProductID]).second) continue;
    in.Report(ConfigName::Giftbag, goods, GoodsField::cpProductID, "a payment for it would deliver an earlier row");
  }
}

}  // namespace jiaye
