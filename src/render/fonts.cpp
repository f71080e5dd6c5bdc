// Finding and opening the game's font.
#include "render/fonts.h"

#include <algorithm>
#include <array>
#include <string>
#include <system_error>

#include "engine/log.h"

namespace render {

namespace fs = std::filesystem;

std::optional<fs::path> FindFontFile() {
  static const std::array<const char*, 4> kCandidates = {
      "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
      "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
      "/usr/share/fonts/wenquanyi/wqy-microhei/wqy-microhei.ttc",
      "/usr/local/share/fonts/wqy-microhei.ttc",
  };
  std::error_code ec;
  // The error_code overload turns an unreadable path into false instead of an exception, so the
  // next candidate is tried.
  for (const char* candidate : kCandidates)
    if (fs::is_regular_file(candidate, ec)) return fs::path(candidate);
  for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    // An error while walking ends the search of this folder only; the next folder starts with a
    // new iterator, which resets ec.
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      if (it->path().filename() == "wqy-microhei.ttc") return it->path();
  }
  return std::nullopt;
}

FontCache::FontCache(fs::path file) : file_(std::move(file)) {}

// The cache owns the fonts, so pointers from Get die with it, and it must be destroyed before
// TTF_Quit. Null entries are sizes that failed to open.
FontCache::~FontCache() {
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
}

TTF_Font* FontCache::Get(int pixelSize, bool bold, bool italic) {
  const int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
  // The size is clamped before it becomes part of the key, so 600 and 512 share one entry instead
  // of opening the same face twice.
  const auto key = std::make_pair(std::clamp(pixelSize, 1, 512), style);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  // Face 0 of the collection is the proportional Micro Hei.
  TTF_Font* font = TTF_OpenFontIndex(file_.c_str(), key.first, 0);
  if (!font) {
    engine::Log::Error("cannot open the font " + file_.string() + " at size " + std::to_string(key.first) + ": " +
                       TTF_GetError());
  } else {
    // The collection has no bold or italic face; SDL_ttf emboldens and slants the regular one.
    TTF_SetFontStyle(font, style);
  }
  // A null result is stored too; later calls return it without trying the file or logging again.
  fonts_[key] = font;
  return font;
}

}  // namespace render
