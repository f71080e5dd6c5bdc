// The label: text with optional rich-text markup, its style and its deterministic measurements.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
  bool italic = false;
  bool richText = true;
  float lineSpacing = 1;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

  TextStyle baseStyle() const { return {color, fontSize, bold, italic}; }
  // The styled runs the text shows (markup parsed when richText is on).
  std::vector<TextRun> Runs() const;
  // The lines as drawn in the current rect (wrapped at its width when wrapping is on).
  std::vector<TextLine> Lines() const;
  // Width of the widest line without wrapping; 0 for an empty text.
  float preferredWidth() const;
  // Height of all lines, wrapped at the rect's width when wrapping is on.
  float preferredHeight() const;

 private:
  float WrapWidth() const;
};

}  // namespace engine::ui
