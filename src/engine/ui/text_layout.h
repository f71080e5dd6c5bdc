// Deterministic text metrics and line breaking. Game rules read these widths (the scrolling
// broadcast line sizes itself to its text), so they are a fixed model, not a font's measurements:
// a full-width (CJK) character advances by the font size, every other character by half of it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/rich_text.h"

namespace engine::ui {

// East Asian wide and full-width characters (CJK ideographs, kana, hangul, full-width forms and
// punctuation).
bool IsFullWidth(char32_t codePoint);
// Horizontal advance of one character; line breaks and carriage returns take no room.
float GlyphAdvance(char32_t codePoint, float fontSize);

struct TextLine {
  std::vector<TextRun> runs;
  float width = 0;
  float height = 0;  // largest font size on the line x line spacing
};

// Breaks runs into lines at "\n" ("\r\n" counts once) and, when wrapWidth > 0, where the next
// character would pass wrapWidth: after the last space for words, anywhere next to a full-width
// character. A line is never left empty by wrapping.
std::vector<TextLine> LayoutLines(const std::vector<TextRun>& runs, float wrapWidth, float lineSpacing = 1);

// The widest line without wrapping, and the height of all lines.
float MeasureWidth(const std::vector<TextRun>& runs);
float MeasureHeight(const std::vector<TextRun>& runs, float wrapWidth, float lineSpacing = 1);

}  // namespace engine::ui
