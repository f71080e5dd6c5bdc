// Pictures of sprites (engine::Resources says which file draws a sprite), loaded once per window.
#pragma once

#include <SDL.h>

#include <string>
#include <unordered_map>

namespace render {

class PictureCache {
 public:
  explicit PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The picture of a sprite, or nullptr when it has none (the caller draws a placeholder). Each
  // sprite is resolved once per resources folder; a file that does not load is logged once.
  SDL_Texture* Get(const std::string& spritePath);

 private:
  void Clear();

  SDL_Renderer* renderer_;
  std::string folder_;
  std::unordered_map<std::string, SDL_Texture*> textures_;
};

}  // namespace render
