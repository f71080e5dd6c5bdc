// Text metrics and line breaking on the fixed glyph model.
#include "engine/ui/text_layout.h"

#include <algorithm>

#include "engine/ui/utf8.h"

namespace engine::ui {
namespace {

struct Glyph {
  char32_t cp;
  size_t run;  // index of the source run, for its style
  float advance;
};

bool CanBreakAfter(const Glyph& g) { return g.cp == U' ' || IsFullWidth(g.cp); }

class LineBuilder {
 public:
  LineBuilder(const std::vector<TextRun>& runs, float spacing) : runs_(runs), spacing_(spacing) {}

  void Push(const Glyph& g) {
    glyphs_.push_back(g);
    width_ += g.advance;
  }
  bool empty() const { return glyphs_.empty(); }
  float width() const { return width_; }
  const std::vector<Glyph>& glyphs() const { return glyphs_; }

  // Ends the line with glyphs [0, count); the rest starts the next line. `heightRun` is the run
  // whose size counts for an empty line (the one holding the line break).
  void Flush(size_t count, size_t heightRun, bool wrapped, std::vector<TextLine>& out) {
    TextLine line;
    float maxSize = static_cast<float>(runs_[heightRun].size);
    size_t end = count;
    // Spaces where a line wraps are not drawn and take no room.
    if (wrapped)
      while (end > 0 && glyphs_[end - 1].cp == U' ') --end;
    for (size_t k = 0; k < count; ++k) maxSize = std::max(maxSize, static_cast<float>(runs_[glyphs_[k].run].size));
    for (size_t k = 0; k < end; ++k) {
      const Glyph& g = glyphs_[k];
      if (g.cp == U'\r') continue;
      const TextRun& src = runs_[g.run];
      if (line.runs.empty() || line.runs.back().style() != src.style())
        line.runs.push_back({"", src.color, src.size, src.bold, src.italic});
      AppendUtf8(line.runs.back().text, g.cp);
      line.width += g.advance;
    }
    line.height = maxSize * spacing_;
    out.push_back(std::move(line));
    glyphs_.erase(glyphs_.begin(), glyphs_.begin() + static_cast<long>(count));
    width_ = 0;
    for (const Glyph& g : glyphs_) width_ += g.advance;
  }

 private:
  const std::vector<TextRun>& runs_;
  float spacing_;
  std::vector<Glyph> glyphs_;
  float width_ = 0;
};

}  // namespace

bool IsFullWidth(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
         (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x3FFFD);
}

float GlyphAdvance(char32_t c, float fontSize) {
  if (c == U'\n' || c == U'\r') return 0;
  return IsFullWidth(c) ? fontSize : fontSize * 0.5f;
}

std::vector<TextLine> LayoutLines(const std::vector<TextRun>& runs, float wrapWidth, float lineSpacing) {
  std::vector<TextLine> lines;
  if (runs.empty()) return lines;
  LineBuilder line(runs, lineSpacing);
  bool endsWithBreak = false;
  for (size_t r = 0; r < runs.size(); ++r) {
    float size = static_cast<float>(runs[r].size);
    for (char32_t cp : DecodeUtf8(runs[r].text)) {
      endsWithBreak = cp == U'\n';
      if (cp == U'\n') {
        line.Flush(line.glyphs().size(), r, false, lines);
        continue;
      }
      Glyph g{cp, r, GlyphAdvance(cp, size)};
      if (wrapWidth > 0 && !line.empty() && g.advance > 0 && line.width() + g.advance > wrapWidth) {
        const auto& gs = line.glyphs();
        // The latest place a break is allowed: after a space or full-width character, or before a
        // full-width character.
        size_t cut = gs.size();
        if (g.cp != U' ' && !IsFullWidth(g.cp)) {
          cut = 0;
          for (size_t k = gs.size(); k > 0; --k)
            if (CanBreakAfter(gs[k - 1])) {
              cut = k;
              break;
            }
          if (cut == 0) cut = gs.size();  // one long word: break inside it
        }
        line.Flush(cut, r, true, lines);
        if (g.cp == U' ' && line.empty()) continue;
      }
      line.Push(g);
    }
  }
  // The last line, also the empty one after a final line break.
  if (!line.empty() || endsWithBreak) line.Flush(line.glyphs().size(), runs.size() - 1, false, lines);
  return lines;
}

float MeasureWidth(const std::vector<TextRun>& runs) {
  float widest = 0;
  for (const auto& line : LayoutLines(runs, 0)) widest = std::max(widest, line.width);
  return widest;
}

float MeasureHeight(const std::vector<TextRun>& runs, float wrapWidth, float lineSpacing) {
  float h = 0;
  for (const auto& line : LayoutLines(runs, wrapWidth, lineSpacing)) h += line.height;
  return h;
}

}  // namespace engine::ui
