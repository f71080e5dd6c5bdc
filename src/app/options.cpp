// Command-line parsing: every option takes its value as the next argument.
#include "app/options.h"

#include <charconv>

namespace app {
namespace {

// Reads the arguments in one left-to-right pass and stops at the first one it cannot accept. Flags
// are set at once, while the other known options consume the argument after them. Numbers go
// through ParseNumber, which accepts a text only as a whole. A repeated option overwrites its
// earlier value.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // Both tests are needed: from_chars stops quietly at the first foreign character, so "12x" gives
  // 12 with end on the x. Empty or overflowing text sets ec instead.
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string Usage() {
  return "usage: jianghu [options]\n"
         "  --headless          run without a window\n"
         "  --frames N          stop after N frames\n"
         "  --seed S            seed the game's random numbers\n"
         "  --data-dir DIR      folder of the save and the log (default $XDG_DATA_HOME/jianghu)\n"
         "  --settings FILE     settings file (default $XDG_CONFIG_HOME/jianghu/settings.json)\n"
         "  --resources DIR     game resources (default: resources/ beside the program)\n"
         "  --screenshot FILE   write a PNG of the window after the last frame and stop\n"
         "  --input FILE        perform the taps, drags and checks of a script (see the README)\n"
         "  --help              show this text\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  auto fail = [&r](std::string message) {
    r.error = std::move(message);
    return r;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless") {
      r.options.headless = true;
      continue;
    }
    if (a == "--help" || a == "-h") {
      r.options.help = true;
      continue;
    }
    bool takesValue = a == "--frames" || a == "--seed" || a == "--data-dir" || a == "--settings" ||
                      a == "--resources" || a == "--screenshot" || a == "--input";
    if (!takesValue) return fail("unknown option: " + a);
    if (i + 1 >= args.size()) return fail("option " + a + " needs a value");
    // The check above keeps this index in range. The value is taken whatever it looks like:
    // "--input --headless" gives a script named "--headless" and leaves headless false.
    const std::string& v = args[++i];
    if (a == "--frames") {
      int64_t n = 0;
      if (!ParseNumber(v, n) || n < 0) return fail("--frames needs a whole number of frames, got: " + v);
      r.options.frames = n;
    } else if (a == "--seed") {
      uint32_t s = 0;
      if (!ParseNumber(v, s)) return fail("--seed needs a whole number from 0 to 4294967295, got: " + v);
      r.options.seed = s;
    } else if (v.empty()) {
      // Reached by path options only; the number options refuse an empty text in ParseNumber.
      return fail("option " + a + " needs a non-empty path");
    } else if (a == "--data-dir") {
      r.options.dataDir = v;
    } else if (a == "--settings") {
      r.options.settings = v;
    } else if (a == "--resources") {
      r.options.resources = v;
    } else if (a == "--input") {
      r.options.input = v;
    } else {
      // Only --screenshot is left here, so a new name in takesValue needs its own branch above, or
      // its value lands in this field.
      r.options.screenshot = v;
    }
  }
  return r;
}

}  // namespace app
