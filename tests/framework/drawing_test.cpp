#include <algorithm>
#include <cmath>
#include <regex>
#include <set>

#include <QGuiApplication>
#include <QQuickWindow>

#include "core/text.h"
#include "data/paths.h"
#include "data/records/save_time.h"
#include "data/xml_data.h"
#include "engine/qt/visual.h"
#include "framework/workbench.h"
#include "rules/journal/message_log.h"
#include "screens/shell/home_screen.h"

namespace jiaye {
namespace {

TEST_F(Workbench, AButtonsEdgeIsSharpAndEvenAtAnyWindowSize) {
  auto& window = *static_cast<QQuickWindow*>(QGuiApplication::focusWindow());
  for (const QSize size : {QSize(470, 836), QSize(546, 972), QSize(729, 1296), QSize(900, 700)}) {
    SCOPED_TRACE(size.width());
    window.resize(size);
    game.Wait(50);
    const QImage picture = window.grabWindow();
    const Rect button = game.Tree("Workbench/step").front().rect;

    // Between the corners, down to the caption, there is nothing but the edge and the face.
    const int left = static_cast<int>(button.x + button.width / 10);
    const int right = static_cast<int>(button.x + button.width * 9 / 10);
    std::set<QRgb> colors;
    for (int y = static_cast<int>(button.y) + 3; y < static_cast<int>(button.y + button.height / 5); ++y) {
      for (int x = left; x < right; ++x) colors.insert(picture.pixel(x, y));
    }
    // Its sides are the pure colour of the edge, and equally thick.
    const QRgb edge = bench.Child("step").GetVisual().item->property("edge").value<QColor>().rgb();
    colors.erase(edge);
    EXPECT_EQ(colors.size(), 1u);
    const auto thickness = [&](int from, int to) {
      int count = 0;
      for (int x = from; x < to; ++x) count += picture.pixel(x, static_cast<int>(button.Centre().y)) == edge;
      return count;
    };
    const int leftSide = thickness(static_cast<int>(button.x) - 2, left);
    EXPECT_GT(leftSide, 0);
    EXPECT_EQ(thickness(right, static_cast<int>(button.x + button.width) + 2), leftSide);
  }
}

TEST_F(Workbench, AFigureThatChangedOutOfViewIsRightWhenItIsScrolledTo) {
  ItemManage<> rows(bench.Child("Scroll View/Viewport/Content/row"));
  for (int i = 0; i < 20; ++i) rows.Instantiate().SetText("Text", "10");
  game.Wait(50);
  const BaseGmManage& last = *rows.ActiveRows().back();
  const auto drawn = [&] { return last.Child("Text").GetVisual().item->property("text").toString().toStdString(); };

  last.SetText("Text", "11");
  last.SetText("Text", "12");
  game.Wait(50);
  EXPECT_EQ(drawn(), "10");
  game.Click("Workbench/Scroll View/Viewport/Content/row[19]");
  EXPECT_EQ(drawn(), "12");
}

// The relative luminance of a colour on a screen, and the contrast of two.
double Luminance(const QColor& color) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  const auto [dark, light] = std::minmax({Luminance(a), Luminance(b)});
  return (light + 0.05) / (dark + 0.05);
}

// Every colour that a text is written in: its own, and those of its colour tags.
std::vector<QColor> InkOf(const QQuickItem& text) {
  std::vector<QColor> inks = {text.property("color").value<QColor>()};
  const std::string styled = text.property("text").toString().toStdString();
  const std::regex tag(R"(color="#([0-9a-fA-F]{6})\")");
  for (auto match = std::sregex_iterator(styled.begin(), styled.end(), tag); match != std::sregex_iterator(); ++match) {
    inks.emplace_back(QString::fromStdString("#" + (*match)[1].str()));
  }
  return inks;
}

void CollectTexts(QQuickItem& item, std::vector<QQuickItem*>& texts) {
  if (item.metaObject()->indexOfProperty("font") >= 0) texts.push_back(&item);
  for (QQuickItem* child : item.childItems()) CollectTexts(*child, texts);
}

// A message in the headline.
struct Headline {
  std::string line;
  StateData::MessageData message;
};

// The messages of the table, which the unlocks post too, with dates that let a line break early or run long.
std::vector<Headline> TableHeadlines() {
  std::vector<Headline> headlines;
  for (const Row& row : XmlData(ConfigName::Msg)) {
    for (const Date date : {*MakeDate(1970, 4, 4), *MakeDate(1970, 12, 28)}) {
      StateData::MessageData message = {MessageType::Hospital, ToolExent::toSaveTime(date),
                                        Unescape(row[ConfigField::Msg::desc])};
      headlines.push_back({MessageManage::MessageToString(message), std::move(message)});
    }
  }
  return headlines;
}

// A message whose line break falls within what the headline keeps shows two lines, and an advert's is red. Both stay
// within the bar, over the day's progress and beside it, and read on either.
TEST_F(Workbench, EveryHeadlineFitsItsBarAndReadsOnTheDaysProgress) {
  auto& window = *static_cast<QQuickWindow*>(QGuiApplication::focusWindow());
  auto& home = LoadResourceByPath<HomeFrame>(ResourcePath::UIPath, Center().GetSceneObject());
  home.ShowView();
  home.SetImageFillAmount(0.5f);
  QQuickItem& track = *home.Child("RollLabel/label").GetVisual().item->parentItem();
  const auto shows = [&](const Headline& headline) {
    home.SetHeadMessage(headline.line, headline.message);
    return std::ranges::count(game.Text("HomeFrame/RollLabel/label"), '\n');
  };

  // The longest of those with the most lines, and an advert's, which is shown whole.
  std::vector<Headline> headlines = TableHeadlines();
  std::ranges::stable_sort(headlines, std::greater(), [&](const Headline& headline) {
    return std::pair(shows(headline), CountCharacters(game.Text("HomeFrame/RollLabel/label")));
  });
  ASSERT_EQ(shows(headlines.front()), 1);
  const Headline advert = {"4月4日:[系统]有广告已准备完成", {MessageType::AD, {}, "有广告已准备完成"}};
  headlines = {headlines.front(), advert};

  for (const QSize size : {QSize(360, 640), QSize(540, 960), QSize(1080, 2400)}) {
    SCOPED_TRACE(size.width());
    window.resize(size);
    home.SetHeadMessage(" ", {});
    game.Wait(50);
    const QImage blank = window.grabWindow();
    const QRectF bar = track.mapRectToScene({0, 0, track.width(), track.height()});
    for (const Headline& headline : headlines) {
      SCOPED_TRACE(headline.line);
      home.SetHeadMessage(headline.line, headline.message);
      game.Wait(1);
      const QImage written = window.grabWindow();
      int within = 0;
      int outside = 0;
      for (int y = 0; y < written.height(); ++y) {
        const bool isWithinBar = y >= bar.top() + 2 && y < bar.bottom() - 2;
        for (int x = 0; x < written.width(); ++x) {
          if (written.pixel(x, y) != blank.pixel(x, y)) ++(isWithinBar ? within : outside);
        }
      }
      EXPECT_GT(within, 0) << "the text is drawn";
      EXPECT_EQ(outside, 0) << "pixels of the text beyond the bar's borders";
    }
  }

  home.SetHeadMessage(advert.line, advert.message);
  game.Wait(1);
  std::vector<QQuickItem*> texts;
  QQuickItem& onProgress = *home.Child("RollLabel/progress/labTimeW").GetVisual().item;
  CollectTexts(track, texts);
  ASSERT_GE(texts.size(), 3u);
  for (const QQuickItem* text : texts) {
    for (const QColor& ink : InkOf(*text)) {
      for (const QQuickItem* ground : {&track, onProgress.parentItem()}) {
        EXPECT_GE(Contrast(ink, ground->property("color").value<QColor>()), 4.5) << ink.name().toStdString();
      }
    }
  }
}

// How much of the ink shows in a colour laid over the board: 0 for none, 1 for all.
double InkShown(const QColor& color, const QColor& board) {
  const QColor ink = QColor::fromRgb(38, 11, 0);
  const double laid = board.redF() + (color.redF() - board.redF()) * color.alphaF();
  return (laid - board.redF()) / (ink.redF() - board.redF());
}

// At a new year the year fades into the board, whatever the board's colour, and comes back with the new number, while
// the old day and month slide away. The next day only the day rolls.
TEST_F(Workbench, ANewYearFadesIntoTheBoardAndBack) {
  auto& home = LoadResourceByPath<HomeFrame>(ResourcePath::UIPath, Center().GetSceneObject());
  home.ShowView();
  home.SetYearMonthDay(*MakeDate(1970, 12, 31));
  game.Wait(50);
  const QQuickItem& year = *home.Child("Head/Broad/Time/Year").GetVisual().item;
  const QQuickItem& board = *home.Child("Head/Broad").GetVisual().item->childItems().front();
  const auto inkShown = [&] {
    return InkShown(year.property("color").value<QColor>(), board.property("color").value<QColor>());
  };
  const auto yearText = [&] { return game.Text("HomeFrame/Head/Broad/Time/Year"); };
  const auto figure = [&](std::string_view name) {
    return game.Text(fmt::format("HomeFrame/Head/Broad/Time/{}", name));
  };

  home.SetDayChange(*MakeDate(1971, 1, 1));
  game.Wait(250);
  EXPECT_EQ(figure("LastMonth") + "月" + figure("LastDay") + "日", "12月31日");
  EXPECT_EQ(figure("Month") + "月" + figure("Day") + "日", "1月1日");
  EXPECT_EQ(yearText(), "考拉70");
  EXPECT_TRUE(inkShown() > 0.1 && inkShown() < 0.9) << inkShown();
  for (int step = 0; yearText() == "考拉70" && step < 100; ++step) game.Wait(5);
  EXPECT_EQ(yearText(), "考拉71");
  EXPECT_LT(inkShown(), 0.03) << "no trace of the old year is left on the board";
  game.Wait(250);
  EXPECT_TRUE(inkShown() > 0.1 && inkShown() < 0.9) << inkShown();
  game.Wait(300);
  EXPECT_EQ(inkShown(), 1);

  home.SetDayChange(*MakeDate(1971, 1, 2));
  game.Wait(250);
  EXPECT_EQ(inkShown(), 1);
  EXPECT_EQ(figure("LastDay"), "1");
  EXPECT_FALSE(game.IsShown("HomeFrame/Head/Broad/Time/LastMonth"));
}

}  // namespace
}  // namespace jiaye
