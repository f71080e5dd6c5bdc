// Drawing the object tree: the UI's draw list turned into boxes, pictures and text runs.
#include "render/scene_drawer.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hole_mask.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "render/placeholder.h"

namespace render {

namespace ui = engine::ui;
using engine::Color;
using engine::Color32;
using engine::Rect;
using engine::Vec2;

namespace {

// Sprites without a rect and without a picture.
constexpr float kPlaceholderSpriteSize = 64;

Color32 Tinted(Color c, Color tint, float alpha) {
  return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * alpha}.To32();
}

// The usual toolkit's default colour block: a selectable tints its target graphic by its state.
Color SelectionTint(const ui::Drawable& d) {
  if (!d.graphic) return {};
  for (engine::Component* c : d.object->components()) {
    auto* selectable = dynamic_cast<ui::Selectable*>(c);
    if (!selectable || !selectable->enabled || selectable->targetGraphic.get() != d.graphic) continue;
    switch (selectable->currentSelectionState()) {
      case ui::SelectionState::Highlighted:
      case ui::SelectionState::Selected: return {0.96f, 0.96f, 0.96f, 1};
      case ui::SelectionState::Pressed: return {0.78f, 0.78f, 0.78f, 1};
      case ui::SelectionState::Disabled: return {0.78f, 0.78f, 0.78f, 0.5f};
      case ui::SelectionState::Normal: return {};
    }
  }
  return {};
}

bool HasArea(const Rect& r) { return std::fabs(r.width) > 0.01f && std::fabs(r.height) > 0.01f; }

void DrawPlaceholder(Painter& painter, const Rect& rect, const std::string& sprite, Color32 tint, float degrees) {
  const Rect r = ui::NormalizedRect(rect);
  const Color32 base = PlaceholderColor(sprite);
  const Color32 c{static_cast<uint8_t>(base.r * tint.r / 255), static_cast<uint8_t>(base.g * tint.g / 255),
                  static_cast<uint8_t>(base.b * tint.b / 255), tint.a};
  painter.FillRoundedRect(r, std::min(12.0f, std::min(r.width, r.height) * 0.15f), c, degrees);
  const std::string label = PlaceholderLabel(sprite);
  // A turned box gets no label: the upright text would stick out of it.
  if (label.empty() || r.width < 20 || r.height < 10 || std::fabs(std::remainder(degrees, 360.0f)) > 0.01f) return;
  FontStyle style{std::clamp(r.height * 0.3f, 8.0f, 16.0f), false, false};
  float width = painter.TextWidth(label, style);
  // Shrink a long name to the box before clipping what still does not fit.
  if (width > r.width * 0.9f && width > 0) {
    style.size = std::max(8.0f, style.size * r.width * 0.9f / width);
    width = painter.TextWidth(label, style);
  }
  const Vec2 baseline{r.x + (r.width - width) / 2, r.y + r.height / 2 - style.size * 0.35f};
  painter.PushClip(r);
  painter.DrawText(label, baseline, style, {255, 255, 255, static_cast<uint8_t>(tint.a * 0.9f)});
  painter.PopClip();
}

// The part of the picture a filled image shows, in 0..1 units from its top-left corner.
SDL_FRect FillShare(const ui::Image& image) {
  const float f = std::clamp(image.fillAmount, 0.0f, 1.0f);
  if (image.fillMethod == ui::FillMethod::Horizontal) return {image.fillOrigin == 1 ? 1 - f : 0, 0, f, 1};
  return {0, image.fillOrigin == 1 ? 0 : 1 - f, 1, f};
}

void DrawImage(Painter& painter, PictureCache& pictures, const ui::Drawable& d) {
  const ui::Image& image = *d.image();
  const Color32 c = Tinted(image.color, SelectionTint(d), d.alpha);
  const Rect drawn = image.DrawnRect();
  if (c.a == 0 || !HasArea(drawn)) return;
  if (image.sprite.empty()) {
    painter.FillRect(drawn, c, d.rotation);
    return;
  }
  if (SDL_Texture* picture = pictures.Get(image.sprite)) {
    const SDL_FRect share = FillShare(image);
    painter.DrawPicture(picture, drawn, c, d.rotation, false, false,
                        image.type == ui::ImageType::Filled ? &share : nullptr);
    return;
  }
  DrawPlaceholder(painter, drawn, image.sprite, c, d.rotation);
}

void DrawSprite(Painter& painter, PictureCache& pictures, const ui::Drawable& d) {
  const ui::SpriteRenderer& sprite = *d.sprite;
  const Color32 c = Tinted(sprite.color, {}, d.alpha);
  if (c.a == 0) return;
  SDL_Texture* picture = pictures.Get(sprite.sprite);
  // The object's own rect, not the list's turned-around one: a figure mirrored by a negative scale
  // shows its picture mirrored.
  Rect r = d.object->WorldRect();
  if (!HasArea(r)) {
    // A sprite without a rect shows at the picture's own size, scaled with its object.
    Vec2 size{kPlaceholderSpriteSize, kPlaceholderSpriteSize};
    if (picture) {
      int w = 0, h = 0;
      SDL_QueryTexture(picture, nullptr, nullptr, &w, &h);
      size = {static_cast<float>(w), static_cast<float>(h)};
    }
    const engine::Vec3 p = d.object->position();
    const engine::Vec3 s = d.object->lossyScale();
    r = {p.x - size.x * s.x / 2, p.y - size.y * s.y / 2, size.x * s.x, size.y * s.y};
    if (!HasArea(r)) return;
  }
  if (picture)
    painter.DrawPicture(picture, r, c, d.rotation, sprite.flipX, sprite.flipY);
  else
    DrawPlaceholder(painter, r, sprite.sprite, c, d.rotation);
}

const ui::InputField* FocusedFieldShowing(const ui::Text* text, engine::GameObject* object) {
  for (engine::GameObject* o = object; o; o = o->parent())
    for (engine::Component* c : o->components())
      if (auto* field = dynamic_cast<ui::InputField*>(c); field && field->textComponent.get() == text)
        return field->isFocused() ? field : nullptr;
  return nullptr;
}

void DrawText(Painter& painter, const ui::Drawable& d) {
  const ui::Text& text = *d.text();
  // Lines are laid out in the label's own units; a scaled panel (a window popping open) scales its
  // letters with it.
  const float k = std::fabs(d.object->lossyScale().y);
  if (k < 0.01f) return;
  const Color tint = SelectionTint(d);
  const Rect& r = d.rect;
  std::vector<ui::TextLine> lines = text.Lines();
  // Truncation drops the lines that do not fit, but a label always shows its first line: a label
  // built without a height would otherwise show nothing.
  if (text.verticalOverflow == ui::VerticalWrapMode::Truncate && r.height > 0) {
    float used = 0;
    size_t keep = 0;
    while (keep < lines.size() && (keep == 0 || used + lines[keep].height * k <= r.height + 0.01f))
      used += lines[keep++].height * k;
    lines.resize(keep);
  }
  float total = 0;
  for (const auto& line : lines) total += line.height * k;
  const float hShare = ui::HorizontalShare(text.alignment);
  const float vShare = ui::VerticalShare(text.alignment);
  float top = r.y + r.height - (r.height - total) * vShare;
  const float fontSize = static_cast<float>(text.fontSize) * k;
  // Where the caret of an empty field stands: on the baseline of a line of the label's own size.
  Vec2 caret{r.x + r.width * hShare,
             r.y + r.height - (r.height - fontSize) * vShare - fontSize / 2 - fontSize * 0.38f};
  for (const auto& line : lines) {
    float maxSize = 0;
    float width = 0;
    for (const auto& run : line.runs) {
      maxSize = std::max(maxSize, static_cast<float>(run.size) * k);
      width += painter.TextWidth(run.text, {static_cast<float>(run.size) * k, run.bold, run.italic});
    }
    if (maxSize <= 0) maxSize = fontSize;
    // Glyphs of the font's em square centred in the line: their middle sits 0.38 em above the baseline.
    const float baseline = top - line.height * k / 2 - maxSize * 0.38f;
    float x = r.x + (r.width - width) * hShare;
    for (const auto& run : line.runs) {
      const FontStyle style{static_cast<float>(run.size) * k, run.bold, run.italic};
      const Color32 c = Tinted(run.color, tint, d.alpha);
      x += c.a == 0 ? painter.TextWidth(run.text, style) : painter.DrawText(run.text, {x, baseline}, style, c);
    }
    caret = {x, baseline};
    top -= line.height * k;
  }
  if (FocusedFieldShowing(&text, d.object) && engine::Time::frameCount() / 25 % 2 == 0)
    painter.FillRect({caret.x + 1, caret.y - fontSize * 0.15f, 2, fontSize}, Tinted(text.color, tint, d.alpha));
}

void DrawHoleMask(Painter& painter, const ui::Drawable& d) {
  const ui::HoleMask& mask = *d.holeMask();
  const Color32 c = Tinted(mask.color, {}, d.alpha);
  if (c.a == 0) return;
  for (const Rect& part : mask.DimRects()) painter.FillRect(part, c);
}

}  // namespace

void DrawScene(Painter& painter, PictureCache& pictures) {
  const Letterbox& box = painter.letterbox();
  // Nothing is drawn on the bars around the canvas.
  painter.PushClip({-box.canvasWidth / 2, -box.canvasHeight / 2, box.canvasWidth, box.canvasHeight});
  for (const ui::Drawable& d : ui::CollectDrawables()) {
    // A scroll view's items outside its viewport are skipped whole, the others cut at its edge.
    if (!d.Visible()) continue;
    if (d.clipped) painter.PushClip(d.clip);
    switch (d.kind) {
      case ui::DrawableKind::Image: DrawImage(painter, pictures, d); break;
      case ui::DrawableKind::Text: DrawText(painter, d); break;
      case ui::DrawableKind::HoleMask: DrawHoleMask(painter, d); break;
      case ui::DrawableKind::Sprite: DrawSprite(painter, pictures, d); break;
      case ui::DrawableKind::Other: break;
    }
    if (d.clipped) painter.PopClip();
  }
  painter.PopClip();
}

}  // namespace render
