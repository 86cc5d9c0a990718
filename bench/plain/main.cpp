// jiaye-plain-page shows bench/plain/PlainPage.qml set up as the game sets up its window, with a frame every 33 ms:
// the yardstick against which bench/window.sh measures the game's own pages.

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>

#include "engine/engine.h"

int main(int argc, char** argv) {
  constexpr int kFrameMilliseconds = 33;
  jiaye::Engine::Prepare();
  const QGuiApplication qt(argc, argv);
  QQuickView view(QUrl::fromLocalFile(QStringLiteral(PLAIN_PAGE)));
  if (view.status() != QQuickView::Ready) return EXIT_FAILURE;
  view.setTitle(QStringLiteral("plain page"));
  view.show();

  QTimer frames;
  frames.setTimerType(Qt::PreciseTimer);
  QObject::connect(&frames, &QTimer::timeout, [&view] {
    QQuickItem& page = *view.rootObject();
    page.setProperty("frame", page.property("frame").toInt() + 1);
  });
  frames.start(kFrameMilliseconds);
  return QGuiApplication::exec();
}
