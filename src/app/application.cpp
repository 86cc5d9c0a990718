/*
 * Checks the shipped content and wires the engine, the host and the first screen together.
 * CheckContent is static, so it can run before an Application exists.
 */
#include "app/application.h"

#include "core/faults.h"
#include "data/bundles.h"
#include "data/paths.h"
#include "rules/rewards/bridge.h"
#include "screens/sandbox/sandbox_screen.h"
#include "screens/shell/start_up.h"

namespace jiaye {

void Application::CheckContent() {
  const std::string assets = GlobalData::AssetPath();
  for (const char* file :
       {"ui/Theme.qml", "pictures/app_icon.svg", "audio/bg.wav", "text/ErroStr.txt", "text/GiftCodes.txt"}) {
    if (!std::filesystem::exists(assets + file)) Fail("{}{} is missing", assets, file);
  }
  // The bundles are loaded and not just looked for, unlike the files above.
  for (const char* bundle : {"data.ab", "data-easy.ab", "data-normal.ab", "data-hard.ab"}) {
    ABLoad::LoadAssetBundles(assets + bundle);
  }
}

Application::Application(const Options& options)
    : engine({.assetFolder = GlobalData::AssetPath(),
              .dataFolder = options.dataFolder,
              .title = options.program == Program::Game ? "家业" : "家业 · 股市沙盘",
              .width = options.width,
              .height = options.height,
              .isScripted = options.isScripted}),
      host(options.dataFolder, [](auto method, auto text) { AndroidSDK::GetSinagle().Receive(method, text); }) {
  // The data folder and the host are set before the first screen loads, so that it finds both in
  // place.
  GlobalData::SetDataFolder(options.dataFolder);
  AndroidSDK::GetSinagle().SetHost(&host);
  options.program == Program::Game ? InitScene::Load() : DemoInvestPanel::Load();
}

// The singleton outlives this object, so it must let go of the host before that member is
// destroyed.
Application::~Application() { AndroidSDK::GetSinagle().SetHost(nullptr); }

}  // namespace jiaye
