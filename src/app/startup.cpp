// Start-up of the program: everything the scenes rely on is in place before the first frame.
#include "app/startup.h"

#include <system_error>

#include "app/scenes.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "platform/data_folder.h"
#include "platform/log_file.h"
#include "platform/settings.h"
#include "state/content.h"
#include "state/start_up.h"

namespace app {

std::string StartGame(const Options& options, const std::filesystem::path& programFolder) {
  platform::Settings settings;
  auto settingsFile = options.settings.value_or(platform::DefaultSettingsPath());
  try {
    settings = platform::LoadOrCreateSettings(settingsFile);
  } catch (const platform::SettingsError& e) {
    return e.what();
  }

  if (options.dataDir) platform::DataFolder::Set(*options.dataDir);
  std::error_code ec;
  std::filesystem::create_directories(platform::DataFolder::Get(), ec);
  if (ec) return "cannot create the data folder " + platform::DataFolder::Get().string() + ": " + ec.message();
  if (!platform::InstallLogFile(platform::DataFolder::Get()))
    return "cannot write the log in " + platform::DataFolder::Get().string();

  if (options.seed) engine::Random::InitState(*options.seed);
  engine::Resources::SetFolder(options.resources.value_or(programFolder / "resources").string());
  state::Content::ApplySettings(settings);
  // The title scene's first step, before any scene: the save is read, or the newcomer created.
  if (auto why = state::LoadOrCreatePlayer(); !why.empty()) return why;

  engine::Application::targetFrameRate = 50;
  engine::Engine::Get().SetBuildList(GameScenes());
  engine::Engine::Get().LoadScene(0);
  engine::Log::Info("game started");
  return "";
}

}  // namespace app
