// Scripted input (--input FILE): taps, drags, wheel turns and typing performed at given frames
// through the event system exactly as the mouse and keyboard would, plus reading the screen's
// texts and, in a window, screenshots. One action a line:
//
//   FRAME click NAME          the centre of the first active object of that name (or path)
//   FRAME click X Y           canvas coordinates: origin at the centre, y up, 720 x 1280
//   FRAME drag NAME NAME      press on the first, move to the second in 5 frames, release
//   FRAME drag X1 Y1 X2 Y2
//   FRAME wheel X Y N         N notches at the point; positive turns away from the player
//   FRAME type TEXT           the rest of the line, to the focused input field
//   FRAME texts FILE          every text on screen after the frame: path, a tab, the text
//   FRAME shot FILE.png       a screenshot after the frame is drawn (window runs only)
//
// FRAME is the frame the action happens in (the first frame is 1); frames never go back. Blank
// lines and lines starting with "#" are skipped. A malformed line, or a name that is not on screen
// at its frame, stops the run (exit code 3) with the line's number.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace app {

struct ScriptAction {
  enum class Kind { ClickName, ClickPoint, DragNames, DragPoints, Wheel, Type, Texts, Shot };
  int line = 0;
  int64_t frame = 0;
  Kind kind = Kind::ClickName;
  std::string name, name2;  // objects of a click or drag by name
  engine::Vec2 from, to;    // points of a click, drag or wheel
  float notches = 0;
  std::string text;  // the typed text, or the file of texts and shot
};

struct ScriptError {
  int line = 0;
  std::string message;
  // "input line 3: ..."
  std::string Describe() const;
};

struct ParsedScript {
  std::vector<ScriptAction> actions;
  std::optional<ScriptError> error;
};

// The whole script at once, so that a malformed line stops the run before its first frame. `window`
// says whether the run has a window (screenshots need one).
ParsedScript ParseInputScript(std::string_view text, bool window);

// Performs a parsed script frame by frame.
class InputScript {
 public:
  // Writes the window's last drawn frame; returns why not, or nothing when written.
  using Shooter = std::function<std::optional<std::string>(const std::filesystem::path&)>;

  explicit InputScript(std::vector<ScriptAction> actions) : actions_(std::move(actions)) {}

  // Before frame `frame` runs: queues the input of that frame's actions and of drags under way.
  std::optional<ScriptError> BeforeFrame(int64_t frame);
  // After frame `frame` ran (and was drawn): writes its texts and screenshots.
  std::optional<ScriptError> AfterFrame(int64_t frame, const Shooter& shoot);
  // Every action performed and no drag under way.
  bool done() const { return nextAfter_ >= actions_.size() && pending_.empty(); }

 private:
  struct PointerStep {
    int64_t frame;
    enum class Kind { Down, Move, Up } kind;
    engine::Vec2 at;
  };
  std::optional<ScriptError> Perform(const ScriptAction& action);

  std::vector<ScriptAction> actions_;
  size_t next_ = 0;       // the first action not yet queued
  size_t nextAfter_ = 0;  // the first action not yet past its AfterFrame
  std::vector<PointerStep> pending_;
};

// The texts of VisibleTexts as the texts action writes them: one line each, the path, a tab and the
// text with "\" "\n" "\r" and tab written as \\ \n \r \t.
std::string ScreenTextsFile();

}  // namespace app
