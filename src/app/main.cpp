// The game's entry point: command line, settings, data folder, then the frame loop with or without
// a window, driven by an input script when one is given.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "app/options.h"
#include "app/start_failure.h"
#include "app/startup.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "platform/http.h"
#include "render/window.h"
#include "shell/main_panel.h"

namespace {

// A script that cannot be read or performed ends the run with this code.
constexpr int kScriptFailed = 3;

std::filesystem::path ProgramFolder(const char* argv0) {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) self = std::filesystem::absolute(argv0);
  return self.parent_path();
}

bool ReachedFrameLimit(const app::Options& o) { return o.frames && engine::Engine::Get().frameCount() >= *o.frames; }

int ScriptFailed(const app::ScriptError& error) {
  std::cerr << "jianghu: " << error.Describe() << "\n";
  return kScriptFailed;
}

// One frame with the script's input before it and its reads after it; the script's exit code when
// it failed.
std::optional<int> Frame(app::InputScript* script, const app::InputScript::Shooter& shoot,
                         const std::function<void()>& draw) {
  const int64_t frame = engine::Engine::Get().frameCount() + 1;
  if (script)
    if (auto error = script->BeforeFrame(frame)) return ScriptFailed(*error);
  engine::Engine::Get().Step();
  if (draw) draw();
  if (script)
    if (auto error = script->AfterFrame(frame, shoot)) return ScriptFailed(*error);
  return std::nullopt;
}

// Longer than any request's own limit, so that a hung server still ends in a failure.
constexpr std::chrono::seconds kHeadlessNetworkWait{90};

int RunHeadless(const app::Options& o, app::InputScript* script) {
  while (!engine::Application::quitRequested() && !ReachedFrameLimit(o)) {
    // Without a window nothing paces the frames: the server's answers are awaited between frames,
    // so each arrives on the frame after its request, whatever the machine.
    platform::Http::Settle(kHeadlessNetworkWait);
    if (auto failed = Frame(script, {}, {})) return *failed;
    // Without a frame limit a scripted run ends with its script.
    if (script && script->done() && !o.frames) break;
  }
  return 0;
}

int RunWindowed(const app::Options& o, app::InputScript* script) {
  render::Window window;
  if (auto why = window.Open("江湖")) {
    std::cerr << "jianghu: cannot open the game window: " << *why << "\n"
              << "jianghu: a graphical display is needed to play (or run with --headless)\n";
    return 1;
  }
  const app::InputScript::Shooter shoot = [&window](const std::filesystem::path& file) {
    return window.SaveScreenshot(file);
  };
  while (!engine::Application::quitRequested() && !ReachedFrameLimit(o)) {
    if (!window.PumpEvents()) break;
    if (auto failed = Frame(script, shoot, [&window] { window.Draw(); })) return *failed;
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
  RunWindowed(o, nullptr);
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
  // The whole script is read first: a malformed line stops the run before anything starts.
  std::unique_ptr<app::InputScript> script;
  if (o.input) {
    std::ifstream in(*o.input, std::ios::binary);
    if (!in) {
      std::cerr << "jianghu: cannot read the input script " << o.input->string() << "\n";
      return kScriptFailed;
    }
    std::ostringstream text;
    text << in.rdbuf();
    app::ParsedScript lines = app::ParseInputScript(text.str(), !o.headless);
    if (lines.error) return ScriptFailed(*lines.error);
    script = std::make_unique<app::InputScript>(std::move(lines.actions));
  }
  auto started = app::StartGame(o, ProgramFolder(argv[0]));
  if (!started.empty()) {
    std::cerr << "jianghu: " << started << "\n";
    return o.headless ? 1 : ShowStartFailure(o, started);
  }
  const int code = o.headless ? RunHeadless(o, script.get()) : RunWindowed(o, script.get());
  // The main screen told the player in the window and closed the game; the console hears it too.
  if (!shell::MainPanel::openingError.empty()) {
    std::cerr << "jianghu: the game cannot start: " << shell::MainPanel::openingError << "\n";
    return 1;
  }
  return code;
}
