#include "engine/qt/visual.h"
#include "engine/stage.h"
#include "framework/hint_panel.h"
#include "framework/workbench.h"

namespace jiaye {
namespace {

using Type = PopupUIbase::Type;

// As the newspapers are.
class MasklessPopup : public PopupUIbase {
 public:
  using PopupUIbase::PopupUIbase;

  void Init() override { isHaveMask = false; }
};

TEST_F(Workbench, EveryKindOfPopupSurvivesBeingShownAgainWhileItCloses) {
  auto& popup = Attach<PopupUIbase>(bench.Child("lower"));
  const SceneObject& object = popup.GetSceneObject();
  int shows = 0;
  popup.OnShowViewCallback([&] { ++shows; });
  // A slide comes in from one canvas away, on its own side.
  const Vec2 canvas = Stage::Root().Size();
  const std::pair<Type, Vec2> kinds[] = {{Type::none, {}},
                                         {Type::normal, {}},
                                         {Type::popup, {}},
                                         {Type::top, {0, -canvas.y}},
                                         {Type::bottom, {0, canvas.y}},
                                         {Type::left, {-canvas.x, 0}},
                                         {Type::right, {canvas.x, 0}}};
  for (const auto& [type, from] : kinds) {
    SCOPED_TRACE(static_cast<int>(type));
    shows = 0;
    popup.SetType(type);
    popup.ShowView();
    EXPECT_EQ(object.Offset(), from);
    popup.ShowView();
    EXPECT_EQ(object.AcceptsInput(), type == Type::none);
    game.Wait(400);
    popup.HideView();
    game.Wait(100);
    popup.ShowView();
    game.Wait(400);
    EXPECT_EQ(shows, 2);
    EXPECT_TRUE(object.AcceptsInput() && object.Opacity() == 1 && object.Scale() == 1 && object.Offset() == Vec2());

    popup.HideView();
    game.Wait(400);
    EXPECT_FALSE(popup.IsActive() || game.IsShown("Workbench/UI_Mask"));
  }
}

TEST_F(Workbench, TheTopmostMaskBlocksWhatIsBelowAndAnswersTheClick) {
  std::string heard;
  bench.OnClick("step", [&] { heard += "button "; });
  auto& first = Attach<PopupUIbase>(bench.Child("upper"));
  auto& second = Attach<PopupUIbase>(bench.Child("lower"));
  first.OnClickMaskCallback([&] { heard += "first "; });
  second.OnClickMaskCallback([&] {
    heard += "second ";
    second.HideView();
  });
  first.ShowView();
  second.ShowView();
  game.Wait(400);

  game.Click("Workbench/step");
  game.Click("Workbench/step");  // While the second popup closes.
  EXPECT_EQ(heard, "second first ");

  bench.HideView();
  bench.ShowView();
  game.Wait(400);
  game.Click("Workbench/step");
  EXPECT_EQ(heard, "second first button ") << "popups close with their screen";

  // Shown again over one that opened since, a popup takes its mask along to the top.
  second.ShowView();
  first.ShowView();
  game.Wait(400);
  game.Click("Workbench/step");
  EXPECT_EQ(heard, "second first button first ");
}

// Nothing below such a popup is darkened or blocked, and the mask of one below it stays where it was.
TEST_F(Workbench, APopupWithoutAMaskMakesNoneAndLeavesTheOthersAlone) {
  std::string heard;
  bench.OnClick("step", [&] { heard += "button "; });
  auto& plain = Attach<MasklessPopup>(bench.Child("upper"));
  auto& masked = Attach<PopupUIbase>(bench.Child("lower"));
  masked.OnClickMaskCallback([&] { heard += "mask "; });

  plain.ShowView();
  game.Wait(400);
  EXPECT_FALSE(game.IsShown("Workbench/UI_Mask"));
  game.Click("Workbench/step");

  masked.ShowView();
  plain.HideView();
  plain.ShowView();
  game.Wait(400);
  plain.HideView();
  game.Wait(400);
  game.Click("Workbench/step");
  EXPECT_EQ(heard, "button mask ");
}

TEST_F(Workbench, ClosingADialogBringsBackTheOneThatItCovered) {
  std::string heard;
  Hint().ShowHint({"甲", "一\\n二 \\q {0} <b>", {{"留下", [&] { heard += "stay "; }, false}, {"离开"}, {"取消"}}, "7"});
  Hint().Notice("乙", "后来者", [&] { heard += "later "; });
  game.Wait(400);
  EXPECT_FALSE(game.IsShown("HintPanel/BG/icon") || game.IsShown("HintPanel/BG/Buttons/Button[1]"));

  game.Choose("确定");
  game.Wait(400);
  EXPECT_EQ(game.Text("HintPanel/BG/contect"), "一\n二 \\q {0} <b>");
  EXPECT_EQ(game.Text("HintPanel/BG/Buttons/Button[2]"), "取消");
  EXPECT_TRUE(game.IsShown("HintPanel/BG/icon"));
  game.Choose("留下");
  EXPECT_EQ(heard, "later stay ");

  // A dialog that arrives under a pressed finger is not answered by its release.
  game.Press("HintPanel/BG/Buttons/Button[1]");
  Hint().Notice("丙", "突如其来", [&] { heard += "unread "; });
  game.Wait(400);
  game.Release();
  EXPECT_EQ(game.Text("HintPanel/BG/Hand"), "丙");
}

// The main action of a dialog is its first button that does not merely back out. A second tap on a dialog that has
// begun to close is no second answer.
TEST_F(Workbench, ADialogMarksItsMainActionAndIgnoresASecondTapWhileItCloses) {
  Hint().ShowHint({"乙", "钱不够", {{"取消"}, {"天使资金"}}});
  game.Wait(400);
  std::vector<std::string> kinds;
  for (const SceneObject* button : Hint().Child("BG/Buttons").Children()) {
    if (button->IsActive()) kinds.push_back(button->GetVisual().item->property("kind").toString().toStdString());
  }
  EXPECT_EQ(kinds, std::vector<std::string>({"plain", "main"}));
  game.Choose("取消");

  int answers = 0;
  Hint().Notice("乙", "后来者", [&] { ++answers; });
  game.Wait(400);
  game.Choose("确定");
  game.Click("HintPanel/BG/Buttons/Button");
  game.Wait(400);
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(game.IsShown("HintPanel"));
}

// A help text comes from its row of the table, fills in its placeholders and is aligned as the row says, until a
// plain dialog covers it.
TEST_F(Workbench, AHelpTextIsFilledInAlignedAsItsRowSaysAndClosesBeforeItsCallback) {
  std::string heard;
  const auto isFlushLeft = [] { return Hint().GetSceneObject().GetNumber("flushLeft") != 0; };
  Hint().ShowDescribeHint("comListPanel", {}, [&] { heard += Hint().IsShow() ? "open " : "left "; });
  Hint().ShowDescribeHint("uiRobotRacePanelNotNext", {"考拉70年2月1日", "unused"}, [&] { heard += "race "; });
  Hint().Notice("乙", "后来者");

  const struct {
    std::string_view title, content;
    bool isFlushLeft;
  } shown[] = {{"乙", "后来者", false},
               {"提示", "本期拍卖已经结束，\n下一期将于考拉70年2月1日开始。", false},
               {"公司", "", true}};
  for (const auto& [title, content, flushLeft] : shown) {
    game.Wait(400);
    EXPECT_EQ(game.Text("HintPanel/BG/Hand"), title);
    if (!content.empty()) {
      EXPECT_EQ(game.Text("HintPanel/BG/contect"), content);
    }
    EXPECT_EQ(isFlushLeft(), flushLeft) << title;
    EXPECT_FALSE(game.IsShown("HintPanel/BG/Buttons/Button[1]"));
    game.Choose("确定");
  }
  game.Wait(400);
  EXPECT_EQ(heard, "race left ");
  EXPECT_FALSE(game.IsShown("HintPanel"));
}

}  // namespace
}  // namespace jiaye
