/*
 * Runs an application inside this process by sending made-up Qt events to its window and stepping
 * its time by hand. A command that names an object looks it up among the shown ones, Aim turns it
 * into a window point, and SendPointer delivers the mouse event there. Input commands end in
 * FinishInput, which runs one frame and then Settle, where drawing and deferred deletion happen
 * and a recorded fault becomes an exception. The constructor fixes timers, seed and clock before
 * it makes the application, since start-up may already use them.
 */
#include "drive/driver.h"

#include <ranges>
#include <utility>

#include <QGuiApplication>
#include <QKeySequence>
#include <QQuickWindow>

#include "app/application.h"
#include "core/backwards.h"
#include "core/date.h"
#include "core/log.h"
#include "core/random.h"
#include "core/tick.h"
#include "data/unit.h"
#include "drive/scene_paths.h"
#include "engine/qt/pointer_items.h"
#include "engine/qt/scroll_area.h"
#include "engine/qt/visual.h"
#include "engine/widgets.h"
#include "rules/rewards/bridge.h"

namespace jiaye {
namespace {

// Saves and reports carry the real time, which must not differ between two runs of one script.
constexpr int64_t kPinnedTime = 1'700'000'000;
// A drag from x = 0 to x = 80 sends moves at 10, 20 and so on to 80, so the last move is already
// at the point of release.
constexpr int kDragSteps = 8;
// Too long for two presses to be a double click, or for a drag to end in a flick.
constexpr uint64_t kPointerPause = 1000;

// Qt's application object is made once and stays until the process ends.
void StartQt() {
  if (QCoreApplication::instance()) return;
  // Qt picks its platform plugin while QGuiApplication is constructed, so this must be set before
  // that.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  Engine::Prepare();
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Messages above debug level from a .qml file become faults, which fail the running command in
    // Settle; the others are only logged.
    const bool isFromTemplate = type != QtDebugMsg && QByteArrayView(context.file).endsWith(".qml");
    isFromTemplate ? ReportFault("template", message.toStdString()) : Log::Info(message.toStdString());
  });
  // QGuiApplication keeps referring to argc and argv for as long as it lives, so these must not be
  // locals of the call.
  static int argc = 1;
  static char name[] = "jiaye-drive";
  static char* argv[] = {name, nullptr};
  [[maybe_unused]] static const auto* const qt = new QGuiApplication(argc, argv);
}

SceneObject& Require(std::string_view path) {
  if (SceneObject* object = FindShown(path)) return *object;
  Fail("{} is absent or hidden", path);
}

QQuickItem& ItemOf(const SceneObject& object) { return *object.GetVisual().item; }

// Mapping to the scene takes in the scale and rotation of all parents; a rotated item gives the
// upright rectangle around it.
QRectF PixelsOf(const SceneObject& object) { return ItemOf(object).mapRectToScene(ItemOf(object).boundingRect()); }

bool IsClickable(const SceneObject& object) {
  const auto* button = qobject_cast<Pressable*>(&ItemOf(object));
  return button && button->handler && button->IsInteractable();
}

// A button answers with its child named "Text" if there is one. Nullopt means that the item has no
// text property at all, which is not the same as an empty text.
std::optional<std::string> TextOf(SceneObject& object) {
  if (SceneObject* caption = qobject_cast<Pressable*>(&ItemOf(object)) ? object.TryFind("Text") : nullptr) {
    return TextOf(*caption);
  }
  if (!ItemOf(object).property("text").isValid()) return std::nullopt;
  return Label(object).Text();
}

Driver::Node Describe(const NamedObject& entry) {
  const QRect pixels = PixelsOf(*entry.object).toRect();
  const Rect rect = {float(pixels.x()), float(pixels.y()), float(pixels.width()), float(pixels.height())};
  return {entry.path, rect, TextOf(*entry.object), IsClickable(*entry.object)};
}

// What is scrolled out of sight can be reached whenever its list can.
bool IsInReach(QQuickItem& item) {
  // Aim clicks the centre, so reach is judged by that one point.
  const QPointF centre = item.mapToScene(item.boundingRect().center());
  for (QQuickItem* holder = item.parentItem(); holder; holder = holder->parentItem()) {
    // A list that does not show the centre would be scrolled by Aim, so the question passes to the
    // list itself, which may lie in a further list.
    if (qobject_cast<ScrollArea*>(holder) && !holder->contains(holder->mapFromScene(centre))) {
      return item.isEnabled() && IsInReach(*holder);
    }
  }
  const QQuickItem* taker = TakerAt(*item.window()->contentItem(), centre);
  // A child of the item may take the click on its behalf; any other taker, such as a mask in
  // front, puts the item out of reach.
  return taker && (taker == &item || item.isAncestorOf(taker));
}

// An input field is known by its maximumLength property, which a plain label lacks even though it
// has text.
bool IsControl(const SceneObject& object) {
  return IsClickable(object) || qobject_cast<SliderArea*>(&ItemOf(object)) ||
         ItemOf(object).property("maximumLength").isValid();
}

}  // namespace

Driver::Driver(const Options& options) {
  StartQt();
  Tick::SetTimers(Tick::Timers::ByHand);
  RandomTool::Seed(options.seed);
  PinUnixSeconds(kPinnedTime);
  Unit::nowDifficulty = DifficultyMode::Easy;  // As in a new process.
  Application::CheckContent();
  application_ = std::make_unique<Application>(
      Application::Options{.program = options.isSandbox ? Application::Program::Sandbox : Application::Program::Game,
                           .dataFolder = options.dataFolder,
                           .width = options.width,
                           .height = options.height,
                           .isScripted = true});
  // Calls gather in calls_ until TakeCalls empties it. The subscription needs the finished
  // application, so calls made during its construction are not recorded.
  application_->host.OnCall.Subscribe(recording_, [this](std::string_view method, const auto& arguments) {
    calls_.push_back({std::string(method), arguments});
  });
  // A frame of zero milliseconds lets the game run once before the window is shown, without moving
  // virtual time.
  RunFrame(0);
  application_->engine.Window().show();
  application_->engine.Window().requestActivate();
  Settle();
}

// Defined here because the header only declares Application, and unique_ptr needs the complete
// type to delete it.
Driver::~Driver() = default;

void Driver::Wait(int milliseconds) {
  // With a frame interval of 16, a wait of 40 runs frames of 16, 16 and 8. Faults are looked for
  // once, after the last frame; zero or less runs no frame but still settles.
  while (milliseconds > 0) {
    const int frame = std::min(milliseconds, application_->engine.FrameInterval());
    RunFrame(frame);
    milliseconds -= frame;
  }
  Settle();
}

std::vector<Driver::Node> Driver::Tree(std::string_view path) const {
  std::vector<Node> nodes;
  for (const NamedObject& entry : ListShown(path)) nodes.push_back(Describe(entry));
  return nodes;
}

std::vector<Driver::Node> Driver::Controls() const {
  std::vector<Node> nodes;
  for (const NamedObject& entry : ListShown({})) {
    if (IsControl(*entry.object) && IsInReach(ItemOf(*entry.object))) nodes.push_back(Describe(entry));
  }
  return nodes;
}

bool Driver::IsShown(std::string_view path) const { return FindShown(path) != nullptr; }

std::string Driver::Text(std::string_view path) const {
  if (std::optional<std::string> text = TextOf(Require(path))) return *text;
  Fail("{} has no text", path);
}

void Driver::Click(std::string_view path) { Tap(Aim(Require(path))); }

void Driver::Press(std::string_view path) {
  SendPointer(Pointer::Down, Aim(Require(path)));
  FinishInput();
}

void Driver::Release() {
  // SendPointer stores the point of each event, so the button goes up wherever the last press or
  // move was.
  SendPointer(Pointer::Up, pointer_);
  FinishInput();
}

void Driver::Choose(std::string_view caption) {
  const std::vector<NamedObject> shown = ListShown({});
  // The list runs from back to front, so going backwards meets the front-most button first. Reach
  // is not checked: if something covers the button, that gets the tap.
  for (const NamedObject& entry : Backwards(shown)) {
    if (qobject_cast<Pressable*>(&ItemOf(*entry.object)) && TextOf(*entry.object) == caption) {
      return Tap(Aim(*entry.object));
    }
  }
  Fail("no button says \"{}\"", caption);
}

void Driver::Tap(Vec2 point, int count) {
  // No frame runs between the taps. Two taps are four events stamped 1000 apart, so Qt sees two
  // single clicks, yet the game meets both in one frame.
  for (int tap = 0; tap < count; ++tap) {
    SendPointer(Pointer::Down, point);
    SendPointer(Pointer::Up, point);
  }
  FinishInput();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  // The whole gesture is sent before any frame runs; Release then adds the final event and the one
  // frame.
  SendPointer(Pointer::Down, from);
  for (int step = 1; step <= kDragSteps; ++step) {
    const float share = static_cast<float>(step) / kDragSteps;
    SendPointer(Pointer::Move, {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
  }
  Release();
}

void Driver::Type(std::string_view text) {
  QInputMethodEvent commit;
  commit.setCommitString(ToQt(text));
  SendToField(commit);
}

void Driver::Compose(std::string_view text) {
  QInputMethodEvent composition(ToQt(text), {});
  SendToField(composition);
}

void Driver::SendToField(QInputMethodEvent& event) {
  QObject* field = application_->engine.Window().activeFocusItem();
  // Only an input field has preeditText. Another item could ignore the event silently, and the
  // command would seem to have worked.
  if (!field || !field->property("preeditText").isValid()) Fail("no input field has the focus");
  QCoreApplication::sendEvent(field, &event);
  FinishInput();
}

void Driver::Retype(std::string_view text) {
  // Selecting everything first makes the committed text replace the old content. The shortcut is
  // sent before Type checks the focus.
  QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
  QCoreApplication::sendEvent(&application_->engine.Window(), &selectAll);
  Type(text);
}

void Driver::Key(std::string_view name) {
  const QKeyCombination key = QKeySequence::fromString(ToQt(name))[0];
  if (key.key() == Qt::Key_unknown) Fail("there is no key \"{}\"", name);
  // Keys in this range have the code of their character. "Return" and "Backspace" lie outside it
  // and carry no text.
  const bool isPrintable = key.key() >= Qt::Key_Space && key.key() <= Qt::Key_AsciiTilde;
  const QString letter = isPrintable ? QString(QChar(key.key())) : QString();
  // Letter keys have the codes of capitals, so "A" types a small a and "Shift+A" a capital one.
  const QString text = key.keyboardModifiers() & Qt::ShiftModifier ? letter : letter.toLower();
  QWindow& window = application_->engine.Window();
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key.key(), key.keyboardModifiers(), text);
    QCoreApplication::sendEvent(&window, &event);
  }
  FinishInput();
}

void Driver::Back() {
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(&application_->engine.Window(), &key);
  FinishInput();
}

void Driver::Focus(bool hasFocus) {
  application_->engine.SetWindowFocus(hasFocus);
  FinishInput();
}

void Driver::Host(std::string_view method, std::string_view text) {
  Guarded("host callback", [&] { AndroidSDK::GetSinagle().Receive(method, text); });
  FinishInput();
}

// Leaves an empty list behind, so each call is handed out once.
std::vector<Driver::HostCall> Driver::TakeCalls() { return std::exchange(calls_, {}); }

void Driver::Shot(const std::filesystem::path& file) {
  if (!application_->engine.Window().grabWindow().save(ToQt(file.string()), "PNG"))
    Fail("cannot write {}", file.string());
  // Taking a picture runs no frame and costs no virtual time, but faults raised while drawing it
  // still fail the command.
  Settle();
}

bool Driver::HasQuit() const { return application_->engine.HasQuit(); }

Vec2 Driver::Aim(const SceneObject& object) {
  const QQuickItem& item = ItemOf(object);
  for (QQuickItem* holder = item.parentItem(); holder; holder = holder->parentItem()) {
    auto* list = qobject_cast<ScrollArea*>(holder);
    // The loop goes on past the first list, because a list can itself be scrolled out of sight in
    // an outer one.
    if (!list) continue;
    const QRectF place = item.mapRectToItem(list, item.boundingRect());
    if (place.top() < 0 || place.bottom() > list->height()) {
      // In a list 400 high at position 100, an item from 450 to 490 has its centre at 470, so
      // position 370 is asked for, which would put it in the middle.
      list->ScrollTo(list->Position() + place.center().y() - list->height() / 2);
    }
  }
  // Read only now, since the scrolling above moves the item.
  const QPointF centre = PixelsOf(object).center();
  return {static_cast<float>(centre.x()), static_cast<float>(centre.y())};
}

void Driver::SendPointer(Pointer action, Vec2 point) {
  // Indexed by Pointer, so the order must stay that of the enum: Down, Move, Up.
  constexpr QEvent::Type kTypes[] = {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease};
  pointer_ = point;
  QQuickWindow& window = application_->engine.Window();
  const QPointF place(point.x, point.y);
  // A move is caused by no button but still holds the left one, which makes it a drag; after a
  // release no button is held.
  QMouseEvent event(kTypes[static_cast<int>(action)], place, place, window.mapToGlobal(place),
                    action == Pointer::Move ? Qt::NoButton : Qt::LeftButton,
                    action == Pointer::Up ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  event.setTimestamp(pointerTime_ += kPointerPause);
  QCoreApplication::sendEvent(&window, &event);
}

void Driver::RunFrame(int milliseconds) {
  // Timers go first, so the engine's frame sees what they changed.
  Tick::AdvanceAll(milliseconds);
  application_->engine.Frame(milliseconds);
}

void Driver::FinishInput() {
  RunFrame(application_->engine.FrameInterval());
  Settle();
}

// Lays the window out and draws it, as happens between two frames of a real run, and then looks for faults.
void Driver::Settle() {
  QEvent draw(QEvent::UpdateRequest);
  // Sent rather than posted, so it is handled before the next line instead of waiting in the
  // queue.
  QCoreApplication::sendEvent(&application_->engine.Window(), &draw);
  QCoreApplication::processEvents();
  // Without a running event loop, processEvents leaves deferred deletions pending, and objects
  // given to deleteLater would pile up.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (const std::vector<std::string> faults = TakeFaults(); !faults.empty()) Fail("{}", faults.front());
}

}  // namespace jiaye
