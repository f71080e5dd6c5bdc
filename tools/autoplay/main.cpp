// autoplay: plays a new player through the first tier of maps headless and prints one line per map
// cleared and a summary (README, "Play-through").
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/autoplay/autoplay.h"

namespace {

// Turns the command line into an autoplay::Options, hands it to autoplay::Run and maps the outcome
// to an exit code: 0 when Run gives no reason for stopping, 1 when it does, 2 when an argument is
// refused before any play starts. Apart from the --help text, standard output is left to what Run
// writes through options.out; errors, the trace and the speed figure go to standard error, so the
// map lines can be piped on their own.
constexpr const char* kUsage =
    "usage: autoplay [options]\n"
    "  --seed N              the game's random seed (default 1)\n"
    "  --maps N              stop once the first N maps of tier 1 are cleared (default 39)\n"
    "  --max-battles N       give up when one map takes more than N battles (default 20000)\n"
    "  --max-hours H         give up after H hours of game time (default 1000)\n"
    "  --data DIR            the definition sources (default: the project's data/)\n"
    "  --work-dir DIR        keep the save in DIR instead of a temporary folder\n"
    "  --trace               one line per battle on standard error\n"
    "Prints map=N battles=B game_minutes=M team_level=L per map cleared, then\n"
    "tier1_cleared=C battles=B game_hours=H. Exit code 0 when the maps asked for were cleared.\n";

template <class T>
bool Number(std::string_view text, T& out) {
  // from_chars stops at the first character that does not fit, so the end check is what refuses
  // "12x". An empty text, or a value too large for T, fails through the error code.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
  autoplay::Options options;
  options.dataDir = JIANGHU_DATA_DIR;
  options.out = &std::cout;
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help") {
      std::cout << kUsage;
      return 0;
    }
    if (a == "--trace") {
      options.trace = &std::cerr;
      continue;
    }
    // Options other than the two above take a value, so a lone last argument is refused before its
    // name is looked up: "--foo" is told it needs a value, "foo" that it is unknown.
    if (i + 1 >= args.size()) {
      std::cerr << "autoplay: " << a << (a.rfind("--", 0) == 0 ? " needs a value\n" : ": unknown option\n") << kUsage;
      return 2;
    }
    const std::string& v = args[++i];
    bool ok = true;
    if (a == "--seed") ok = Number(v, options.seed);
    else if (a == "--maps") ok = Number(v, options.maps) && options.maps >= 1 && options.maps <= 39;
    else if (a == "--max-battles") ok = Number(v, options.maxBattlesPerMap) && options.maxBattlesPerMap > 0;
    else if (a == "--max-hours") ok = Number(v, options.maxGameHours) && options.maxGameHours > 0;
    else if (a == "--data") options.dataDir = v;
    else if (a == "--work-dir") options.workDir = v;
    else {
      std::cerr << "autoplay: unknown option " << a << "\n" << kUsage;
      return 2;
    }
    if (!ok) {
      std::cerr << "autoplay: " << a << " " << v << ": not a valid value\n" << kUsage;
      return 2;
    }
  }
  const autoplay::Result result = autoplay::Run(options);
  for (const std::string& e : result.errors) std::cerr << "autoplay: the game logged: " << e << "\n";
  // Ten game hours played in 60 seconds print as 600 x real time; the test avoids dividing by a
  // zero wall time.
  std::cerr << "autoplay: " << result.wallSeconds << " s for " << result.gameHours << " game hours ("
            << (result.wallSeconds > 0 ? result.gameHours * 3600 / result.wallSeconds : 0) << " x real time)\n";
  if (!result.stopped.empty()) {
    std::cerr << "autoplay: stopped: " << result.stopped << "\n";
    return 1;
  }
  return 0;
}
