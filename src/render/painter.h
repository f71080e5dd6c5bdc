// Drawing primitives in canvas units: filled and rounded boxes, pictures, text runs, clipping.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math.h"
#include "render/fonts.h"
#include "render/letterbox.h"

namespace render {

// A text style as the painter needs it; size in canvas units.
struct FontStyle {
  float size = 14;
  bool bold = false;
  bool italic = false;
};

class Painter {
 public:
  Painter(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Starts a frame drawn with this mapping; ends it dropping text pictures not used for a while.
  void BeginFrame(const Letterbox& box);
  void EndFrame();
  const Letterbox& letterbox() const { return box_; }

  // Degrees turn the box anticlockwise on the canvas around its centre.
  void FillRect(const engine::Rect& canvasRect, engine::Color32 color, float degrees = 0);
  // Radius in canvas units, clamped to half the shorter side; a turned box loses its round corners.
  void FillRoundedRect(const engine::Rect& canvasRect, float radius, engine::Color32 color, float degrees = 0);
  // Stretches the picture (or the share of it given in 0..1 units from its top-left corner) over
  // the rectangle, tinted; degrees turn it anticlockwise on the canvas.
  void DrawPicture(SDL_Texture* picture, const engine::Rect& canvasRect, engine::Color32 tint, float degrees = 0,
                   bool flipX = false, bool flipY = false, const SDL_FRect* share = nullptr);

  // Text metrics of the real font, in canvas units.
  float TextWidth(std::string_view utf8, const FontStyle& style);
  float Ascent(const FontStyle& style);
  // Draws a run starting at `baseline` (its left end on the baseline, canvas units); returns its width.
  float DrawText(std::string_view utf8, engine::Vec2 baseline, const FontStyle& style, engine::Color32 color);

  // Clipping to canvas rectangles; nested clips intersect.
  void PushClip(const engine::Rect& canvasRect);
  void PopClip();

 private:
  struct TextPicture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int64_t lastUsed = 0;
  };
  int PixelSize(float size) const;
  TTF_Font* Font(const FontStyle& style);
  TextPicture* Text(std::string_view utf8, const FontStyle& style);
  void SetColor(engine::Color32 c);
  void FillTurned(const PixelRect& p, float degrees, engine::Color32 color);
  void ApplyClip();

  SDL_Renderer* renderer_;
  FontCache& fonts_;
  Letterbox box_;
  int64_t frame_ = 0;
  std::unordered_map<std::string, TextPicture> texts_;
  std::vector<SDL_Rect> clips_;
};

}  // namespace render
