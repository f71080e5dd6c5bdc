// Loading and caching sprite pictures.
#include "render/pictures.h"

#include <SDL_image.h>

#include "engine/log.h"
#include "engine/resources.h"

namespace render {

PictureCache::~PictureCache() { Clear(); }

void PictureCache::Clear() {
  for (auto& [path, texture] : textures_)
    if (texture) SDL_DestroyTexture(texture);
  textures_.clear();
}

SDL_Texture* PictureCache::Get(const std::string& spritePath) {
  if (spritePath.empty()) return nullptr;
  // What a path resolves to depends on the folder; a new folder starts a new cache.
  if (folder_ != engine::Resources::folder()) {
    Clear();
    folder_ = engine::Resources::folder();
  }
  if (auto it = textures_.find(spritePath); it != textures_.end()) return it->second;
  SDL_Texture* texture = nullptr;
  const std::string file = engine::Resources::SpriteFile(spritePath);
  if (!file.empty()) {
    texture = IMG_LoadTexture(renderer_, file.c_str());
    if (texture)
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    else
      engine::Log::Warning("cannot load the picture " + file + " of sprite \"" + spritePath + "\": " + IMG_GetError());
  }
  textures_[spritePath] = texture;
  return texture;
}

}  // namespace render
