// Rich-text markup of labels: <color=name|#RRGGBB|#RRGGBBAA>, <b>, <i>, <size=n>, parsed into runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine::ui {

struct TextStyle {
  Color color;
  int size = 14;
  bool bold = false;
  bool italic = false;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A stretch of text drawn in one style; what the renderer draws and what widths are measured on.
struct TextRun {
  std::string text;
  Color color;
  int size = 14;
  bool bold = false;
  bool italic = false;
  TextStyle style() const { return {color, size, bold, italic}; }
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// A colour value of a <color> tag: a name of the small table (red, green, yellow, white, blue,
// orange, ...), #RRGGBB or #RRGGBBAA. Nothing for anything else.
std::optional<Color> ParseColorValue(std::string_view value);

// Splits marked-up text into runs, starting from `base`. Tags nest. Text between <noparse> and the
// next </noparse> is shown as it stands, tags and all. As in the usual toolkit, a tag
// that is unknown, malformed, never closed or closed out of order is shown as plain text. A tag's
// colour replaces the base colour but keeps the base alpha as a factor, so fading a label fades its
// coloured words too. Adjacent runs of equal style are merged; empty text gives no runs.
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base);

// Text from outside (a player's name sent by the server) made safe to put into marked-up text: it
// shows exactly as given and none of its tags take effect. Text without "<" is returned unchanged.
std::string EscapeRichText(std::string_view text);

// The whole text in one run of the base style (a label with rich text switched off).
std::vector<TextRun> PlainRuns(std::string_view text, const TextStyle& base);

// The characters the runs show, tags removed.
std::string RunsText(const std::vector<TextRun>& runs);

}  // namespace engine::ui
