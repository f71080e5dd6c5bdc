// The game's font: where it is installed, and its faces opened by pixel size and weight.
#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <optional>
#include <utility>

namespace render {

// The Chinese font the texts need (WenQuanYi Micro Hei): the usual install paths, then a search of
// the system font folders; nothing when it is not installed.
std::optional<std::filesystem::path> FindFontFile();

class FontCache {
 public:
  explicit FontCache(std::filesystem::path file);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // The face at this pixel size (clamped to 1..512); nullptr when the file cannot be opened
  // (logged once per size and style).
  TTF_Font* Get(int pixelSize, bool bold, bool italic = false);
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  std::map<std::pair<int, int>, TTF_Font*> fonts_;
};

}  // namespace render
