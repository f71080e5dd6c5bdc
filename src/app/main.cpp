// The game's entry point: command line, settings, data folder, then the frame loop with or without
// a window.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/start_failure.h"
#include "app/startup.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "render/window.h"

namespace {

std::filesystem::path ProgramFolder(const char* argv0) {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) self = std::filesystem::absolute(argv0);
  return self.parent_path();
}

bool ReachedFrameLimit(const app::Options& o) {
  return o.frames && engine::Engine::Get().frameCount() >= *o.frames;
}

int RunHeadless(const app::Options& o) {
  while (!engine::Application::quitRequested() && !ReachedFrameLimit(o)) engine::Engine::Get().Step();
  return 0;
}

int RunWindowed(const app::Options& o) {
  render::Window window;
  if (auto why = window.Open("江湖")) {
    std::cerr << "jianghu: cannot open the game window: " << *why << "\n"
              << "jianghu: a graphical display is needed to play (or run with --headless)\n";
    return 1;
  }
  while (!engine::Application::quitRequested() && !ReachedFrameLimit(o)) {
    if (!window.PumpEvents()) break;
    engine::Engine::Get().Step();
    window.Draw();
    window.WaitForNextFrame();
  }
  if (o.screenshot) {
    if (auto why = window.SaveScreenshot(*o.screenshot)) {
      std::cerr << "jianghu: screenshot failed: " << *why << "\n";
      return 1;
    }
  }
  return 0;
}

// The reason the game cannot start, in a window that stays until the player closes it.
int ShowStartFailure(const app::Options& o, const std::string& message) {
  engine::Engine::Get().SetBuildList({{"StartFailure", [message] { app::BuildStartFailureScene(message); }}});
  engine::Engine::Get().LoadScene(0);
  RunWindowed(o);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "jianghu: " << parsed.error << "\n" << app::Usage();
    return 2;
  }
  const app::Options& o = parsed.options;
  if (o.help) {
    std::cout << app::Usage();
    return 0;
  }
  if (o.screenshot && o.headless) {
    std::cerr << "jianghu: --screenshot needs the window; leave out --headless\n" << app::Usage();
    return 2;
  }
  auto started = app::StartGame(o, ProgramFolder(argv[0]));
  if (!started.empty()) {
    std::cerr << "jianghu: " << started << "\n";
    return o.headless ? 1 : ShowStartFailure(o, started);
  }
  return o.headless ? RunHeadless(o) : RunWindowed(o);
}
