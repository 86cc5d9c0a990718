#include "engine/engine.h"

#include <utility>

#include <QGuiApplication>
#include <QSettings>

#include "core/faults.h"
#include "core/log.h"
#include "core/tick.h"
#include "engine/platform.h"
#include "engine/qt/frame_pacer.h"
#include "engine/qt/game_window.h"
#include "engine/qt/mixer.h"
#include "engine/qt/scene_tree.h"
#include "engine/qt/templates.h"
#include "engine/qt/text_field.h"
#include "engine/resources.h"
#include "engine/stage.h"
#include "engine/tween.h"

namespace jiaye {

struct Engine::State {
  explicit State(const Options& options)
      : preferences(ToQt((options.dataFolder / "Preferences.ini").string()), QSettings::IniFormat),
        mixer(options.isScripted ? Mixer::Output::None : Mixer::Output::Speakers),
        templates(ToQt((options.assetFolder / "ui").string())),
        window(ToQt(options.title), QSize(options.width, options.height)),
        root(nullptr, std::make_unique<Visual>(window.Canvas())) {}

  void UpdateFocus() {
    const bool now = hasWindowFocus && !isCovered;
    if (std::exchange(hasFocus, now) != now) SceneTree::HandleInput([&] { onFocus.Raise(now); });
  }

  void FinishFrame() {
    SceneTree::DeleteDoomed();
    while (nextScene) {
      Guarded("loading a scene", std::exchange(nextScene, {}));
      SceneTree::DeleteDoomed();
    }
    SceneTree::Commit();
  }

  QSettings preferences;
  Mixer mixer;
  Templates templates;
  GameWindow window;
  Event<bool> onFocus;
  Event<> onBackKey;
  Weak<SceneObject> scene;
  Action nextScene;
  float deltaTime = 0;
  int unsteppedMilliseconds = 0;
  bool hasWindowFocus = true;
  bool isCovered = false;
  bool hasFocus = true;
  bool hasQuit = false;
  SceneObject root;  // Last, so that its objects can use all the rest while they are destroyed.
};

namespace {

constexpr int kSmoothFrame = 16;
constexpr int kRestingFrame = 33;
constexpr int kFixedStepMilliseconds = 20;

Engine::State* current = nullptr;

}  // namespace

void Engine::Prepare() {
  // The game is flat shapes and text. Repainting the few that change costs less than any use of the graphics card.
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  // The canvas is scaled to the window already. A fractional scale on top of that leaves stripes where the window is
  // repainted in parts.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qunsetenv("QT_SCALE_FACTOR");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  // A frame is drawn as soon as it has run, which saves Qt a sleep and a waking.
  qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
  // The templates are compiled behind the start-up picture, so nothing needs to be left in the user's cache folder.
  qputenv("QML_DISABLE_DISK_CACHE", "1");
}

Engine::Engine(const Options& options) {
  Resources::SetFolder(options.assetFolder);
  state_ = std::make_unique<State>(options);
  current = state_.get();
  GameWindow& window = state_->window;
  QObject::connect(&window, &GameWindow::backPressed,
                   [] { SceneTree::HandleInput([] { current->onBackKey.Raise(); }); });
  if (!options.isScripted) {
    QObject::connect(&window, &QWindow::activeChanged, [this] { SetWindowFocus(state_->window.isActive()); });
  }
}

Engine::~Engine() {
  state_->window.disconnect();
  state_.reset();
  current = nullptr;
}

int Engine::Run() {
  Frame(0);
  state_->window.show();
  const FramePacer pacer(state_->window, FrameInterval(), [this](int milliseconds) {
    Frame(milliseconds);
    if (HasQuit()) QGuiApplication::quit();
    return FrameInterval();
  });
  return QGuiApplication::exec();
}

void Engine::Frame(int milliseconds) {
  State& state = *state_;
  TextField::FinishComposition();
  state.FinishFrame();  // Input handlers ran since the last frame.
  state.deltaTime = static_cast<float>(milliseconds) / 1000;
  TickManage::Pump();
  for (state.unsteppedMilliseconds += milliseconds; state.unsteppedMilliseconds >= kFixedStepMilliseconds;) {
    state.unsteppedMilliseconds -= kFixedStepMilliseconds;
    SceneTree::RunHook(state.root, &Component::FixedUpdate);
  }
  Tweens::Advance(state.deltaTime);
  SceneTree::RunHook(state.root, &Component::Update);
  state.FinishFrame();
  TextField::FollowAll();  // Once the frame has settled what is in front.
}

int Engine::FrameInterval() const { return Tweens::IsAnythingMoving() ? kSmoothFrame : kRestingFrame; }

void Engine::SetWindowFocus(bool hasFocus) {
  state_->hasWindowFocus = hasFocus;
  state_->UpdateFocus();
}

bool Engine::HasQuit() const { return state_->hasQuit; }
QQuickWindow& Engine::Window() { return state_->window; }

SceneObject& Stage::Root() { return current->root; }
float Stage::DeltaTime() { return current->deltaTime; }
Vec2 Stage::PointerPosition() { return current->window.PointerPosition(); }

// The first picture comes first.
bool Stage::PreloadTemplate() { return !current->window.isExposed() || current->templates.PreloadNext(); }

void Stage::LoadScene(std::string name, std::function<void(SceneObject&)> build) {
  current->nextScene = [name = std::move(name), build = std::move(build)] {
    if (current->scene) current->scene->Destroy();
    SceneTree::DeleteDoomed();
    SceneObject& scene = Root().Instantiate("controls/Scene");
    scene.SetName(name);
    scene.SetSiblingIndex(0);
    current->scene = &scene;
    if (build) build(scene);
  };
}

Event<bool>& Platform::OnFocus() { return current->onFocus; }
Event<>& Platform::OnBackKey() { return current->onBackKey; }
std::string Platform::DeviceIdentifier() { return QSysInfo::machineUniqueId().toStdString(); }
bool Platform::IsWindowActive() { return current->hasWindowFocus; }
void Platform::Quit() { current->hasQuit = true; }

void Platform::SetCovered(bool isCovered) {
  current->isCovered = isCovered;
  current->UpdateFocus();
}

Vec2 Platform::ScreenPixels() {
  return {static_cast<float>(current->window.width()), static_cast<float>(current->window.height())};
}

std::optional<int> Preferences::GetInt(std::string_view key) {
  bool isNumber = false;
  const int value = current->preferences.value(ToQt(key)).toInt(&isNumber);
  return isNumber ? std::optional(value) : std::nullopt;
}

std::optional<std::string> Preferences::GetString(std::string_view key) {
  if (!current->preferences.contains(ToQt(key))) return std::nullopt;
  return current->preferences.value(ToQt(key)).toString().toStdString();
}

void Preferences::SetInt(std::string_view key, int value) {
  QSettings& preferences = current->preferences;
  preferences.setValue(ToQt(key), value);
  preferences.sync();  // Writes a new file, syncs it, and renames it over the old one.
  if (preferences.status() == QSettings::AccessError)
    Log::Error("cannot write " + preferences.fileName().toStdString());
}

}  // namespace jiaye
