#include "engine/qt/game_window.h"

#include <algorithm>

#include <QIcon>
#include <QQmlEngine>
#include <QScreen>

#include "engine/qt/box_item.h"
#include "engine/qt/chart_item.h"
#include "engine/qt/picture_item.h"
#include "engine/qt/pointer_items.h"
#include "engine/qt/scroll_area.h"
#include "engine/qt/text_field.h"
#include "engine/qt/visual.h"
#include "engine/resources.h"

namespace jiaye {
namespace {

constexpr QSize kDesignSize(1080, 1920);
constexpr QSize kSmallestSize(270, 480);
constexpr double kShareOfDisplay = 0.9;
constexpr QColor kMarginColor(38, 11, 0);

GameWindow* instance = nullptr;

// The types that templates get with `import Jiaye`.
void RegisterTypes() {
  constexpr const char* kModule = "Jiaye";
  qmlRegisterType<Pressable>(kModule, 1, 0, "Pressable");
  qmlRegisterType<SliderArea>(kModule, 1, 0, "SliderArea");
  qmlRegisterType<ScrollArea>(kModule, 1, 0, "ScrollArea");
  qmlRegisterType<BoxItem>(kModule, 1, 0, "Box");
  qmlRegisterAnonymousType<BoxBorder>(kModule, 1);
  qmlRegisterType<PictureItem>(kModule, 1, 0, "Picture");
  qmlRegisterType<ChartItem>(kModule, 1, 0, "ChartArea");
  qmlRegisterType<TextField>(kModule, 1, 0, "TextField");
  qmlRegisterSingletonType<GameWindow>(kModule, 1, 0, "Display", [](QQmlEngine*, QJSEngine*) -> QObject* {
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
  });
}

}  // namespace

GameWindow::GameWindow(const QString& title, QSize size) {
  if (static bool isRegistered = false; !std::exchange(isRegistered, true)) RegisterTypes();
  instance = this;
  setTitle(title);
  // Drawing the icon in all its sizes can wait until there is something to see.
  connect(
      this, &QQuickWindow::frameSwapped, this,
      [this] { setIcon(QIcon(ToQt(Resources::PictureFile("app_icon").string()))); }, Qt::SingleShotConnection);
  setColor(kMarginColor);
  setMinimumSize(kSmallestSize);

  canvas_.setParentItem(contentItem());
  canvas_.setTransformOrigin(QQuickItem::TopLeft);
  canvas_.setClip(true);
  connect(this, &QWindow::widthChanged, this, &GameWindow::FitCanvas);
  connect(this, &QWindow::heightChanged, this, &GameWindow::FitCanvas);
  connect(this, &QWindow::screenChanged, this, &GameWindow::FitCanvas);
  const QSize room = (screen()->availableSize() * kShareOfDisplay).boundedTo(kDesignSize);
  resize(size.isEmpty() ? kDesignSize.scaled(room, Qt::KeepAspectRatio) : size);
  FitCanvas();
}

GameWindow::~GameWindow() {
  disconnect(this, nullptr, this, nullptr);
  instance = nullptr;
}

GameWindow& GameWindow::Instance() { return *instance; }

void GameWindow::FitCanvas() {
  if (size().isEmpty()) return;
  // A whole number of pixels wide, so that its edges are sharp against the margins.
  const int pixels = std::clamp(height() * kDesignSize.width() / kDesignSize.height(), 1, width());
  const qreal scale = qreal(pixels) / kDesignSize.width();
  canvas_.setScale(scale);
  canvas_.setSize(QSizeF(kDesignSize.width(), height() / scale));
  canvas_.setX((width() - pixels) / 2);
  emit pixelChanged();
}

bool GameWindow::event(QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) {
      // The first press leaves a field that has the keyboard, as it closes a phone's keyboard.
      if (!key->isAutoRepeat() && !TextField::LetGo(activeFocusItem())) emit backPressed();
      return true;
    }
  } else if (event->isSinglePointEvent()) {
    const QPointF point = canvas_.mapFromScene(static_cast<QSinglePointEvent*>(event)->scenePosition());
    pointer_ = {static_cast<float>(point.x()), static_cast<float>(point.y())};
  }
  if (event->isInputEvent() || event->type() == QEvent::FocusIn) emit used();
  const bool isHandled = QQuickWindow::event(event);

  // Nothing answers to hovering, and while Qt knows of a pointer it searches all items for one in every frame.
  if (event->isSinglePointEvent() && !static_cast<QSinglePointEvent*>(event)->buttons()) {
    QEvent leave(QEvent::Leave);
    QQuickWindow::event(&leave);
  }
  return isHandled;
}

}  // namespace jiaye
