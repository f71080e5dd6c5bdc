// Drawing primitives on the SDL renderer, mapped from canvas units to window pixels.
#include "render/painter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/log.h"

namespace render {

namespace {

// Text pictures unused for this many frames are freed (a changing counter makes a new one each second).
constexpr int64_t kTextKeepFrames = 120;

SDL_FRect ToSdl(PixelRect r) { return {r.x, r.y, r.w, r.h}; }

// Edges rounded one by one, so that boxes sharing an edge in canvas units share it in pixels too:
// no seam between them and no doubled row where both are translucent.
SDL_Rect Rounded(PixelRect r) {
  const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  const int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool Turned(float degrees) { return std::fabs(std::remainder(degrees, 360.0f)) > 0.01f; }

// Mirrored rectangles (negative size after a negative scale) as a positive box and flip flags.
engine::Rect Normalised(engine::Rect r, int* flip) {
  if (r.width < 0) {
    r.x += r.width;
    r.width = -r.width;
    *flip |= SDL_FLIP_HORIZONTAL;
  }
  if (r.height < 0) {
    r.y += r.height;
    r.height = -r.height;
    *flip |= SDL_FLIP_VERTICAL;
  }
  return r;
}

}  // namespace

Painter::~Painter() {
  for (auto& [key, text] : texts_)
    if (text.texture) SDL_DestroyTexture(text.texture);
}

void Painter::BeginFrame(const Letterbox& box) {
  box_ = box;
  ++frame_;
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::EndFrame() {
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > kTextKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

void Painter::SetColor(engine::Color32 c) { SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a); }

void Painter::FillRect(const engine::Rect& canvasRect, engine::Color32 color, float degrees) {
  int flip = 0;
  const PixelRect p = CanvasToWindow(box_, Normalised(canvasRect, &flip));
  if (Turned(degrees)) {
    FillTurned(p, degrees, color);
    return;
  }
  const SDL_Rect r = Rounded(p);
  SetColor(color);
  SDL_RenderFillRect(renderer_, &r);
}

void Painter::FillTurned(const PixelRect& p, float degrees, engine::Color32 color) {
  // Anticlockwise on the canvas is clockwise in window pixels, whose y axis points down.
  const float rad = -degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  const float cx = p.x + p.w / 2, cy = p.y + p.h / 2;
  const SDL_Color col{color.r, color.g, color.b, color.a};
  SDL_Vertex v[4];
  const float corners[4][2] = {{-p.w / 2, -p.h / 2}, {p.w / 2, -p.h / 2}, {p.w / 2, p.h / 2}, {-p.w / 2, p.h / 2}};
  for (int i = 0; i < 4; ++i)
    v[i] = {{cx + corners[i][0] * c - corners[i][1] * s, cy + corners[i][0] * s + corners[i][1] * c}, col, {0, 0}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

void Painter::FillRoundedRect(const engine::Rect& canvasRect, float radius, engine::Color32 color, float degrees) {
  if (Turned(degrees)) {
    FillRect(canvasRect, color, degrees);
    return;
  }
  int flip = 0;
  // Whole pixel rows: fractional ones would round apart in the renderer and leave seams.
  const SDL_Rect p = Rounded(CanvasToWindow(box_, Normalised(canvasRect, &flip)));
  const int r = std::clamp(static_cast<int>(std::lround(radius * box_.scale)), 0, std::min(p.w, p.h) / 2);
  SetColor(color);
  const SDL_Rect middle{p.x, p.y + r, p.w, p.h - 2 * r};
  if (middle.h > 0) SDL_RenderFillRect(renderer_, &middle);
  for (int i = 0; i < r; ++i) {
    const float rf = static_cast<float>(r);
    const float dy = rf - (static_cast<float>(i) + 0.5f);
    const int inset = static_cast<int>(std::lround(rf - std::sqrt(rf * rf - dy * dy)));
    const SDL_Rect top{p.x + inset, p.y + i, p.w - 2 * inset, 1};
    const SDL_Rect bottom{p.x + inset, p.y + p.h - 1 - i, p.w - 2 * inset, 1};
    if (top.w <= 0) continue;
    SDL_RenderFillRect(renderer_, &top);
    SDL_RenderFillRect(renderer_, &bottom);
  }
}

void Painter::DrawPicture(SDL_Texture* picture, const engine::Rect& canvasRect, engine::Color32 tint, float degrees,
                          bool flipX, bool flipY, const SDL_FRect* share) {
  if (!picture) return;
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  int mirrored = 0;
  const PixelRect p = CanvasToWindow(box_, Normalised(canvasRect, &mirrored));
  flip ^= mirrored;
  SDL_Rect source{};
  if (share) {
    int w = 0, h = 0;
    SDL_QueryTexture(picture, nullptr, nullptr, &w, &h);
    source = {static_cast<int>(std::lround(share->x * static_cast<float>(w))),
              static_cast<int>(std::lround(share->y * static_cast<float>(h))),
              std::max(1, static_cast<int>(std::lround(share->w * static_cast<float>(w)))),
              std::max(1, static_cast<int>(std::lround(share->h * static_cast<float>(h))))};
  }
  SDL_SetTextureColorMod(picture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(picture, tint.a);
  // SDL turns clockwise on the screen, whose y axis points down. Unturned pictures keep whole-pixel
  // edges like the boxes.
  if (Turned(degrees)) {
    const SDL_FRect r = ToSdl(p);
    SDL_RenderCopyExF(renderer_, picture, share ? &source : nullptr, &r, -degrees, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
  } else {
    const SDL_Rect r = Rounded(p);
    SDL_RenderCopyEx(renderer_, picture, share ? &source : nullptr, &r, 0, nullptr,
                     static_cast<SDL_RendererFlip>(flip));
  }
}

int Painter::PixelSize(float size) const {
  return std::max(1, static_cast<int>(std::lround(size * box_.scale)));
}

TTF_Font* Painter::Font(const FontStyle& style) { return fonts_.Get(PixelSize(style.size), style.bold, style.italic); }

Painter::TextPicture* Painter::Text(std::string_view utf8, const FontStyle& style) {
  if (utf8.empty()) return nullptr;
  std::string key = std::to_string(PixelSize(style.size)) + (style.bold ? "b" : "-") + (style.italic ? "i" : "-");
  key += '\x1f';
  key.append(utf8);
  auto [it, fresh] = texts_.try_emplace(std::move(key));
  TextPicture& text = it->second;
  text.lastUsed = frame_;
  if (!fresh) return text.texture ? &text : nullptr;
  TTF_Font* font = Font(style);
  if (!font) return nullptr;
  const std::string owned(utf8);
  // Drawn in white once and tinted per use, so a colour change needs no new picture.
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, owned.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) {
    engine::Log::Warning("cannot draw the text \"" + owned + "\": " + TTF_GetError());
    return nullptr;
  }
  text.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  text.width = surface->w;
  text.height = surface->h;
  SDL_FreeSurface(surface);
  if (!text.texture) {
    engine::Log::Warning(std::string("cannot make a texture of a text: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(text.texture, SDL_BLENDMODE_BLEND);
  return &text;
}

float Painter::TextWidth(std::string_view utf8, const FontStyle& style) {
  // Measured on the picture the run is drawn with, which is made once and kept.
  const TextPicture* text = Text(utf8, style);
  return text ? static_cast<float>(text->width) / box_.scale : 0;
}

float Painter::Ascent(const FontStyle& style) {
  TTF_Font* font = Font(style);
  return font ? static_cast<float>(TTF_FontAscent(font)) / box_.scale : style.size * 0.8f;
}

float Painter::DrawText(std::string_view utf8, engine::Vec2 baseline, const FontStyle& style, engine::Color32 color) {
  TextPicture* text = Text(utf8, style);
  if (!text) return 0;
  TTF_Font* font = Font(style);
  const engine::Vec2 at = CanvasToWindow(box_, baseline);
  // Whole pixels keep glyph edges sharp.
  const SDL_Rect dst{static_cast<int>(std::lround(at.x)),
                     static_cast<int>(std::lround(at.y)) - (font ? TTF_FontAscent(font) : 0), text->width,
                     text->height};
  SDL_SetTextureColorMod(text->texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(text->texture, color.a);
  SDL_RenderCopy(renderer_, text->texture, nullptr, &dst);
  return static_cast<float>(text->width) / box_.scale;
}

void Painter::PushClip(const engine::Rect& canvasRect) {
  int flip = 0;
  SDL_Rect r = Rounded(CanvasToWindow(box_, Normalised(canvasRect, &flip)));
  if (!clips_.empty()) {
    SDL_Rect both{};
    if (!SDL_IntersectRect(&r, &clips_.back(), &both)) both = {r.x, r.y, 0, 0};
    r = both;
  }
  clips_.push_back(r);
  ApplyClip();
}

void Painter::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void Painter::ApplyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect r = clips_.back();
  // SDL reads an empty clip rectangle as "no clipping"; a one-pixel box off the canvas hides all.
  if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
  SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace render
