// Scripted input: reading the script, and performing its actions through the event system.
#include "app/input_script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <system_error>

#include "engine/testing/find.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/scroll_rect.h"

namespace app {
namespace {

using engine::Vec2;
using engine::ui::EventSystem;
using Kind = ScriptAction::Kind;

// Frames a drag takes from the press: five moves, then the release.
constexpr int kDragMoves = 5;

// Also drops a trailing carriage return, so scripts with Windows line ends parse alike. The result
// is a view into the caller's text.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The first word of `s` (spaces or tabs end it), taken off `s`.
std::string_view TakeWord(std::string_view& s) {
  s = Trim(s);
  // From "30 click Start" this takes "30" and leaves " click Start". Without a separator the whole
  // rest is the word and `s` becomes empty; an empty word therefore means nothing is left, which
  // is what ends the loop in Words.
  size_t end = s.find_first_of(" \t");
  std::string_view word = s.substr(0, end);
  s = end == std::string_view::npos ? std::string_view{} : s.substr(end);
  return word;
}

// Takes its own copy of the view, so the caller's text stays whole for actions that need it
// unsplit.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> out;
  for (std::string_view w = TakeWord(s); !w.empty(); w = TakeWord(s)) out.push_back(w);
  return out;
}

std::optional<float> Number(std::string_view s) {
  float v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole word must be used up, so "12px" is refused. from_chars accepts "inf" and "nan",
  // hence the finite check.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int64_t> Frame(std::string_view s) {
  int64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Refuses 0, negative numbers, fractions such as "1.5" and values too large for 64 bits.
  if (ec != std::errc() || end != s.data() + s.size() || v < 1) return std::nullopt;
  return v;
}

bool AllNumbers(const std::vector<std::string_view>& words) {
  for (std::string_view w : words)
    if (!Number(w)) return false;
  // No words at all does not count as all numbers.
  return !words.empty();
}

// The object a name stands for at this frame, when a player can see it.
engine::GameObject* OnScreenObject(const std::string& name) {
  engine::GameObject* o = engine::testing::FindPath(name);
  return engine::testing::OnScreen(o) ? o : nullptr;
}

// Keeps each entry on one line with a single real tab between path and text. The backslash is
// escaped as well, so a typed "\n" can be told from a line break.
std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

std::string ScriptError::Describe() const { return "input line " + std::to_string(line) + ": " + message; }

ParsedScript ParseInputScript(std::string_view text, bool window) {
  ParsedScript out;
  int64_t lastFrame = 0;
  // A drag holds the pointer until its release; a press before then is a mistake in the script.
  int64_t pointerBusyUntil = 0;
  int dragLine = 0;
  int number = 0;
  // Drops the actions parsed so far, so a result with an error never carries a partial script.
  // `number` is captured by reference and gives the line being read at the time of the call.
  auto fail = [&out, &number](std::string message) {
    out.actions.clear();
    out.error = ScriptError{number, std::move(message)};
    return out;
  };
  while (!text.empty()) {
    // Counted before blank lines and comments are skipped, so the numbers match the script as seen
    // in an editor.
    ++number;
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    std::string_view rest = Trim(line);
    if (rest.empty() || rest.front() == '#') continue;

    ScriptAction a;
    a.line = number;
    const std::string_view frameWord = TakeWord(rest);
    const std::optional<int64_t> frame = Frame(frameWord);
    if (!frame)
      return fail("the line must start with a frame number from 1 on, not \"" + std::string(frameWord) + "\"");
    // An equal frame is allowed: several actions may share one, and they run in script order. The
    // ascending order lets InputScript stop at the first action that lies ahead.
    if (*frame < lastFrame)
      return fail("frame " + std::to_string(*frame) + " is earlier than frame " + std::to_string(lastFrame) +
                  " above it; frames never go back");
    a.frame = lastFrame = *frame;
    const std::string action(TakeWord(rest));
    rest = Trim(rest);
    const std::vector<std::string_view> args = Words(rest);

    if (action == "click" || action == "drag") {
      // After a drag at frame 10 the pointer is busy until 10 + 5 + 1 = 16. A click at 15 is
      // refused and one at 16 is accepted, since BeforeFrame plays the release first. Wheel and
      // type are not held back by a drag.
      if (a.frame < pointerBusyUntil)
        return fail("the pointer is still dragging (line " + std::to_string(dragLine) + ") until frame " +
                    std::to_string(pointerBusyUntil));
      if (action == "click" && args.size() == 1) {
        a.kind = Kind::ClickName;
        a.name = args[0];
      } else if (action == "click" && args.size() == 2 && AllNumbers(args)) {
        a.kind = Kind::ClickPoint;
        a.from = {*Number(args[0]), *Number(args[1])};
      } else if (action == "drag" && args.size() == 2) {
        // Two words are always names here, even if both are numbers; a click with two words, by
        // contrast, needs coordinates.
        a.kind = Kind::DragNames;
        a.name = args[0];
        a.name2 = args[1];
      } else if (action == "drag" && args.size() == 4 && AllNumbers(args)) {
        a.kind = Kind::DragPoints;
        a.from = {*Number(args[0]), *Number(args[1])};
        a.to = {*Number(args[2]), *Number(args[3])};
      } else {
        return fail(action == "click" ? "click takes a name or the two coordinates X Y"
                                      : "drag takes two names or the four coordinates X1 Y1 X2 Y2");
      }
      if (action == "drag") {
        pointerBusyUntil = a.frame + kDragMoves + 1;
        dragLine = number;
      }
    } else if (action == "wheel") {
      if (args.size() != 3 || !AllNumbers(args)) return fail("wheel takes the coordinates X Y and the notches N");
      a.kind = Kind::Wheel;
      a.from = {*Number(args[0]), *Number(args[1])};
      a.notches = *Number(args[2]);
    } else if (action == "type") {
      // The text as written, inner spaces included.
      const std::string_view after = line.substr(line.find("type") + 4);
      // Removes just the one separator after the word, so "5 type  hi" types " hi" with its
      // leading space. Trailing spaces stay too, which is why this works on `line` and not on the
      // trimmed `rest`.
      std::string_view typed = after.empty() ? after : after.substr(1);
      while (!typed.empty() && typed.back() == '\r') typed.remove_suffix(1);
      if (typed.empty()) return fail("type takes the text to type");
      a.kind = Kind::Type;
      a.text = typed;
    } else if (action == "texts") {
      if (rest.empty()) return fail("texts takes the file to write");
      a.kind = Kind::Texts;
      // Uses `rest` rather than the split words, so a file name may contain spaces.
      a.text = rest;
    } else if (action == "shot") {
      // Five characters at least, so a bare ".png" without a name is refused.
      if (rest.size() < 5 || rest.substr(rest.size() - 4) != ".png") return fail("shot takes a file ending in .png");
      if (!window) return fail("shot needs the window; this run is headless");
      a.kind = Kind::Shot;
      a.text = rest;
    } else {
      return fail("unknown action \"" + action + "\" (click, drag, wheel, type, texts or shot)");
    }
    out.actions.push_back(std::move(a));
  }
  return out;
}

// Carries out the part of an action that belongs before the frame. Clicks, wheel turns and typing
// are complete on return; a drag only presses here and leaves its moves and release in pending_
// for later BeforeFrame calls.
std::optional<ScriptError> InputScript::Perform(const ScriptAction& a) {
  // Taps land where things are now, as the player sees them.
  engine::ui::LayoutAllGrids();
  engine::ui::UpdateAllScrollRects();
  const auto missing = [&a](const std::string& name) {
    return ScriptError{a.line, "no object \"" + name + "\" on screen at frame " + std::to_string(a.frame)};
  };
  switch (a.kind) {
    case Kind::ClickName:
    case Kind::ClickPoint: {
      Vec2 at = a.from;
      if (a.kind == Kind::ClickName) {
        engine::GameObject* o = OnScreenObject(a.name);
        if (!o) return missing(a.name);
        at = engine::testing::Centre(o);
      }
      // Press and release come at the same point within one frame, so a click leaves nothing
      // pending.
      EventSystem::PointerDown(at);
      EventSystem::PointerUp(at);
      return std::nullopt;
    }
    case Kind::DragNames:
    case Kind::DragPoints: {
      Vec2 from = a.from, to = a.to;
      if (a.kind == Kind::DragNames) {
        // Both ends are looked up before the press, so a missing target cannot leave the pointer
        // down without a release.
        engine::GameObject* source = OnScreenObject(a.name);
        if (!source) return missing(a.name);
        engine::GameObject* target = OnScreenObject(a.name2);
        if (!target) return missing(a.name2);
        from = engine::testing::Centre(source);
        to = engine::testing::Centre(target);
      }
      EventSystem::PointerDown(from);
      // A drag from x = 0 to x = 100 at frame 10 moves to 20, 40, 60, 80 and 100 in frames 11 to
      // 15 and releases in frame 16. Both ends are fixed at the press; the drag does not follow
      // objects that move meanwhile.
      for (int k = 1; k <= kDragMoves; ++k)
        pending_.push_back(
            {a.frame + k, PointerStep::Kind::Move, from + (to - from) * (static_cast<float>(k) / kDragMoves)});
      pending_.push_back({a.frame + kDragMoves + 1, PointerStep::Kind::Up, to});
      return std::nullopt;
    }
    case Kind::Wheel:
      EventSystem::Scroll(a.from, {0, a.notches});
      return std::nullopt;
    case Kind::Type:
      EventSystem::TextInput(a.text);
      return std::nullopt;
    // Nothing to do yet: AfterFrame handles these once the frame has run.
    case Kind::Texts:
    case Kind::Shot:
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<ScriptError> InputScript::BeforeFrame(int64_t frame) {
  // A drag under way goes on before anything this frame starts.
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->frame > frame) {
      ++it;
      continue;
    }
    if (it->kind == PointerStep::Kind::Move)
      EventSystem::PointerMove(it->at);
    else
      EventSystem::PointerUp(it->at);
    // erase returns the following step and keeps the others in order, so moves stay ahead of their
    // release.
    it = pending_.erase(it);
  }
  // On an error the cursor stays on the failed action, as the return comes before the increment.
  for (; next_ < actions_.size() && actions_[next_].frame <= frame; ++next_)
    if (auto error = Perform(actions_[next_])) return error;
  return std::nullopt;
}

std::optional<ScriptError> InputScript::AfterFrame(int64_t frame, const Shooter& shoot) {
  // This second cursor passes over every action, clicks included, so done() cannot turn true
  // before the AfterFrame of the last action's frame.
  for (; nextAfter_ < actions_.size() && actions_[nextAfter_].frame <= frame; ++nextAfter_) {
    const ScriptAction& a = actions_[nextAfter_];
    if (a.kind == Kind::Texts) {
      std::ofstream out(a.text, std::ios::binary | std::ios::trunc);
      out << ScreenTextsFile();
      // Closed before the test, so that an error while flushing the last bytes is reported too.
      out.close();
      if (!out) return ScriptError{a.line, "cannot write the texts to " + a.text};
    } else if (a.kind == Kind::Shot) {
      // A run without a window passes an empty function, which gives an error here instead of
      // being called.
      std::optional<std::string> why = shoot ? shoot(a.text) : std::optional<std::string>("no window to shoot");
      if (why) return ScriptError{a.line, "screenshot failed: " + *why};
    }
  }
  return std::nullopt;
}

std::string ScreenTextsFile() {
  std::string out;
  for (const engine::testing::ScreenText& t : engine::testing::VisibleTexts())
    out += Escaped(t.path) + "\t" + Escaped(t.text) + "\n";
  return out;
}

}  // namespace app
