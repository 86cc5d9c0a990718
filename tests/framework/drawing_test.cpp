#include <set>

#include <QGuiApplication>
#include <QQuickWindow>

#include "engine/qt/visual.h"
#include "framework/workbench.h"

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

}  // namespace
}  // namespace jiaye
