// localserver: the game's own game server and file server for local play.
#include <signal.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/data_folder.h"
#include "platform/settings.h"
#include "tools/localserver/server.h"

namespace {

const char* kUsage =
    "usage: localserver [options]\n"
    "  --settings FILE    the game's settings file (default $XDG_CONFIG_HOME/jianghu/settings.json)\n"
    "  --data-dir DIR     the game's data folder; the server keeps localserver.db and files/ there\n"
    "                     (default $XDG_DATA_HOME/jianghu)\n"
    "  --api-port P       game server port (default 9530; 0 picks a free one)\n"
    "  --file-port P      file server port (default 9532; 0 picks a free one)\n"
    "  --bind HOST        address to listen on (default 127.0.0.1)\n"
    "  --help             show this text\n";

std::filesystem::path ProgramFolder(const char* argv0) {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) self = std::filesystem::absolute(argv0);
  return self.parent_path();
}

bool ParsePort(const std::string& text, int& port) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
  return ec == std::errc() && end == text.data() + text.size() && port >= 0 && port <= 65535;
}

int Usage(const std::string& problem) {
  std::cerr << "localserver: " << problem << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::filesystem::path settingsFile, dataDir;
  int apiPort = 9530, filePort = 9532;
  std::string bind = "127.0.0.1";
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (a != "--settings" && a != "--data-dir" && a != "--api-port" && a != "--file-port" && a != "--bind")
      return Usage("unknown option: " + a);
    if (i + 1 >= args.size() || args[i + 1].empty()) return Usage("option " + a + " needs a value");
    const std::string& v = args[++i];
    if (a == "--settings") {
      settingsFile = v;
    } else if (a == "--data-dir") {
      dataDir = std::filesystem::absolute(v);
    } else if (a == "--bind") {
      bind = v;
    } else if (!ParsePort(v, a == "--api-port" ? apiPort : filePort)) {
      return Usage(a + " needs a port number from 0 to 65535, got: " + v);
    }
  }

  // SIGINT and SIGTERM are taken by sigwait below; blocking them first keeps every worker thread
  // from receiving them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  try {
    if (settingsFile.empty()) settingsFile = platform::DefaultSettingsPath();
    if (dataDir.empty()) dataDir = platform::DataFolder::DefaultPath();
    const platform::Settings settings = platform::LoadOrCreateSettings(settingsFile);
    localserver::ServerOptions options = localserver::OptionsFromSettings(settings, dataDir);
    options.apiPort = apiPort;
    options.filePort = filePort;
    options.bind = bind;
    options.bannedWords = localserver::LoadBannedWords(ProgramFolder(argv[0]) / "banned_words.json");
    localserver::Server server(std::move(options));
    server.Start();
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Log(std::string("stopping on ") + (signal == SIGINT ? "SIGINT" : "SIGTERM"));
    server.Stop();
  } catch (const std::exception& e) {
    std::cerr << "localserver: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
