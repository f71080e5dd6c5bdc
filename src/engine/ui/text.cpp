// Text: runs, lines and measurements.
#include "engine/ui/text.h"

namespace engine::ui {

// Turns the label's string into styled runs, then hands them to the shared layout functions.
// Nothing is cached, so each query reflects the current fields and rect.
std::vector<TextRun> Text::Runs() const {
  return richText ? ParseRichText(text, baseStyle()) : PlainRuns(text, baseStyle());
}

float Text::WrapWidth() const {
  // A width of 0 tells the layout not to wrap.
  if (horizontalOverflow != HorizontalWrapMode::Wrap) return 0;
  float w = go().sizeDelta.x;
  return w > 0 ? w : 0;
}

std::vector<TextLine> Text::Lines() const { return LayoutLines(Runs(), WrapWidth(), lineSpacing); }

float Text::preferredWidth() const { return MeasureWidth(Runs()); }

float Text::preferredHeight() const { return MeasureHeight(Runs(), WrapWidth(), lineSpacing); }

}  // namespace engine::ui
