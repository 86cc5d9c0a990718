/*
 * Acts as the player on the Workbench scene: presses, drags, wheel turns and typing go in through
 * game, and the tests check what the controls report and where they end up. Time passes through
 * game.Wait, which gives layout, scrolling, repeats and sounds their chance to move on before the
 * next input or measurement.
 */
#include <QGuiApplication>
#include <QWheelEvent>
#include <QWindow>

#include "framework/music.h"
#include "framework/workbench.h"

namespace jiaye {
namespace {

// A list that is redrawn in every frame, as the game's are.
class BusyList : public BaseGmManage {
 public:
  using BaseGmManage::BaseGmManage;

  void Update() override {
    // Hiding every row first makes Instantiate hand out the same row for the same i, so a press
    // outlives the rebuild. OnClick has to replace the handler of the frame before, or one click
    // would be recorded many times.
    rows.HideAll();
    for (int i = 0; i < count; ++i) {
      BaseGmManage& row = rows.Instantiate();
      row.SetText("Text", std::to_string(i));
      row.OnClick([this, i] { clicked.push_back(i); });
    }
  }

  ItemManage<> rows{Child("Viewport/Content/row")};
  int count = 20;
  std::vector<int> clicked;
};

TEST_F(Workbench, AListThatIsRebuiltEveryFrameKeepsThePressAndItsPlace) {
  auto& list = Attach<BusyList>(bench.Child("Scroll View"));
  const auto firstRowTop = [&] { return game.Tree("Workbench/Scroll View/Viewport/Content/row")[0].rect.y; };
  game.Wait(50);

  game.Drag({100, 250}, {100, 50});
  game.Wait(1000);
  EXPECT_EQ(firstRowTop(), -200);
  EXPECT_TRUE(list.clicked.empty()) << "a drag is no click";

  // An angle of -120 is one notch of the wheel towards the user, which scrolls the list by another
  // 100, from -200 to -300.
  QWheelEvent wheel({100, 100}, {100, 100}, {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(QGuiApplication::focusWindow(), &wheel);
  game.Wait(500);
  EXPECT_EQ(firstRowTop(), -300);

  game.Press("Workbench/Scroll View/Viewport/Content/row[15]");
  game.Wait(500);
  game.Release();
  EXPECT_EQ(list.clicked, std::vector({15}));

  // Two rows no longer fill the view, so the list must return to the top instead of staying
  // scrolled to -300.
  list.count = 2;
  game.Wait(50);
  EXPECT_EQ(firstRowTop(), 0);
}

TEST_F(Workbench, APoolHandsOutItsFirstHiddenRowAndRowsCanBeReordered) {
  ItemManage<> pool(bench.Child("Scroll View/Viewport/Content/row"));
  BaseGmManage* rows[] = {&pool.Instantiate(), &pool.Instantiate(), &pool.Instantiate()};
  rows[1]->HideView();
  // The hidden row is used again before a new one is made, so three rows are active, not four.
  EXPECT_EQ(&pool.Instantiate(), rows[1]);
  EXPECT_EQ(pool.ActiveRows().size(), 3u);

  rows[2]->GetSceneObject().SetSiblingIndex(0);
  game.Wait(1);
  EXPECT_LT(rows[2]->GetSceneObject().CanvasRect().y, rows[0]->GetSceneObject().CanvasRect().y);
}

TEST_F(Workbench, AHeldButtonRepeatsUntilItIsReleasedLeftOrHidden) {
  int steps = 0;
  HoldToRepeat hold;
  hold.Add(bench.ButtonAt("step"), [&] { ++steps; });
  game.Wait(1);

  game.Press("Workbench/step");
  game.Wait(400);
  // The press itself counts as one step, and repeating has not begun after 400 ms. By the release
  // at 990 ms eleven repeats have followed, and the second after it adds none.
  EXPECT_EQ(steps, 1);
  game.Wait(590);
  game.Release();
  game.Wait(1000);
  EXPECT_EQ(steps, 12);

  // The press adds one step, and dragging off the button ends the hold before any repeat.
  game.Drag({400, 125}, {400, 20});
  game.Wait(1000);
  EXPECT_EQ(steps, 13);

  game.Press("Workbench/step");
  // The button vanishes under a finger that is never lifted, so hiding alone has to stop the
  // repeats.
  bench.HideView();
  game.Wait(1000);
  EXPECT_EQ(steps, 14);
}

TEST_F(Workbench, SlidersTogglesAndFieldsTellOnlyWhatThePlayerDid) {
  std::vector<float> heard;
  auto& slider = bench.Child("slider").As<Slider>();
  auto& toggle = bench.Child("toggle").As<Toggle>();
  slider.OnDragged.Subscribe(bench, [&](float value) { heard.push_back(value); });
  toggle.onValueChanged.Subscribe(bench, [&](bool isOn) { heard.push_back(isOn); });
  slider.SetValue(0.3f);
  toggle.SetOn(true);
  game.Wait(1);
  game.Click("Workbench/slider");
  game.Click("Workbench/toggle");
  // The single 0 is the toggle going off, since code had switched it on. Values set by code are
  // not reported, nor is a click on the slider without a drag.
  EXPECT_EQ(heard, std::vector({0.0f}));
  EXPECT_EQ(MusicManage::Single().EffectSourceCount(), 0u) << "a toggle makes no sound";

  game.Drag({330, 325}, {539, 325});
  EXPECT_EQ(heard.back(), 1);

  // Typing needs a field that has been clicked first.
  EXPECT_THROW(game.Type("家"), std::runtime_error);
  game.Click("Workbench/field");
  game.Type("家业");
  EXPECT_EQ(InputField(bench.Child("field")).Text(), "家业");
}

TEST_F(Workbench, AButtonMayDestroyItsScreenAndAFailingOneDoesNotEndTheGame) {
  bench.OnClick("step", [&] { bench.Child("field/nothing"); });
  game.Wait(1);
  // Here the handler's exception comes out of Click, so reaching ADD_FAILURE means that it was
  // lost.
  try {
    game.Click("Workbench/step");
    ADD_FAILURE();
  } catch (const std::runtime_error& error) {
    EXPECT_TRUE(std::string_view(error.what()).ends_with("Workbench has no child \"field/nothing\"")) << error.what();
  }

  const Weak<BaseGmManage> screen = &bench;
  // Destroy must not take effect until the handler has returned: the SetText after it still needs
  // the screen, yet the weak pointer is empty once Click is done.
  bench.OnClick("step", [&] {
    bench.GetSceneObject().Destroy();
    bench.SetText("step/Text", "仍在");
  });
  game.Click("Workbench/step");
  EXPECT_FALSE(screen);
}

TEST_F(Workbench, EffectsShareIdleSourcesAndABurstIsTrimmedAway) {
  MusicManage& music = MusicManage::Single();
  bench.OnClick("step", [] {});
  // The click sound does not hang on the listeners. Two quick clicks need two sources, and the
  // third, a second later, finds an idle one.
  bench.ButtonAt("step").onClick_RemoveAllListener();
  game.Wait(1);
  game.Click("Workbench/step");
  game.Click("Workbench/step");
  game.Wait(1000);
  game.Click("Workbench/step");
  EXPECT_EQ(music.EffectSourceCount(), 2u) << "the sound outlives the listeners";

  music.ToggleAndStoreMute();
  // One of the two sources is idle again, so seven sounds need six new ones, making 8. New sources
  // take over the mute that is in force.
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(music.AddMuicPlay(ButtonExtend::gnaeralAc, 1)->GetSettings().mute);
  EXPECT_EQ(music.EffectSourceCount(), 8u);
  game.Wait(11000);
  EXPECT_EQ(music.EffectSourceCount(), 5u);

  // AllSetMute leaves the stored setting alone, so applying that brings the mute back.
  music.AllSetMute(false);
  music.ApplyStoredMute();
  EXPECT_TRUE(music.AllMute());
}

}  // namespace
}  // namespace jiaye
