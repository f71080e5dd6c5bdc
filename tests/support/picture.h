// A screenshot's pixels read back in canvas units (origin at the canvas centre, y up), for the window
// tests of every folder. A picture that failed to load reads as empty: ok() is false and every count 0.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/math.h"
#include "engine/ui/canvas.h"

namespace test_support {

// Sum of the channel differences of two colours (alpha ignored).
inline int Distance(engine::Color32 a, engine::Color32 b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class Picture {
 public:
  explicit Picture(const std::filesystem::path& file) {
    if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Picture() { SDL_FreeSurface(surface_); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  bool ok() const { return surface_ != nullptr; }

  // The pixel under a canvas point; points off the picture read its nearest edge.
  engine::Color32 At(float x, float y) const {
    if (!ok()) return {0, 0, 0, 0};
    const int px = std::clamp(PixelX(x), 0, surface_->w - 1);
    const int py = std::clamp(PixelY(y), 0, surface_->h - 1);
    const auto* p = Pixel(px, py);
    return {p[0], p[1], p[2], p[3]};
  }

  // Pixels of the canvas rectangle that differ clearly from `base`, sampled every canvas unit.
  int Inked(float x0, float y0, float x1, float y1, engine::Color32 base) const {
    if (!ok()) return 0;
    int n = 0;
    for (float y = y0; y < y1; y += 1)
      for (float x = x0; x < x1; x += 1) n += Distance(At(x, y), base) > 150 ? 1 : 0;
    return n;
  }
  int Inked(const engine::Rect& r, engine::Color32 base) const {
    return Inked(r.x, r.y, r.x + r.width, r.y + r.height, base);
  }

  // Distinct colours in a canvas rectangle, sampled every 4 units (points off the picture skipped):
  // a blank area has one or two.
  std::size_t Colours(float x0, float y0, float x1, float y1) const {
    if (!ok()) return 0;
    std::vector<std::uint32_t> seen;
    for (float y = y0; y < y1; y += 4)
      for (float x = x0; x < x1; x += 4) {
        const int px = PixelX(x);
        const int py = PixelY(y);
        if (px < 0 || py < 0 || px >= surface_->w || py >= surface_->h) continue;
        const auto* p = Pixel(px, py);
        const std::uint32_t c = (p[0] << 16) | (p[1] << 8) | p[2];
        if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
      }
    return seen.size();
  }

 private:
  float Scale() const { return static_cast<float>(surface_->w) / engine::ui::Canvas::referenceWidth; }
  int PixelX(float x) const { return static_cast<int>((x + engine::ui::Canvas::referenceWidth / 2) * Scale()); }
  int PixelY(float y) const { return static_cast<int>((engine::ui::Canvas::referenceHeight / 2 - y) * Scale()); }
  const std::uint8_t* Pixel(int px, int py) const {
    return static_cast<const std::uint8_t*>(surface_->pixels) + py * surface_->pitch + px * 4;
  }

  SDL_Surface* surface_ = nullptr;
};

}  // namespace test_support
