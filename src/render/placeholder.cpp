// Placeholder colour and label of a picture path.
#include "render/placeholder.h"

#include <cstdint>

namespace render {

engine::Color32 PlaceholderColor(std::string_view spritePath) {
  // FNV-1a, 32 bits.
  uint32_t h = 2166136261u;
  for (unsigned char c : spritePath) {
    h ^= c;
    h *= 16777619u;
  }
  // Mid-range channels keep the white label readable and the box distinct from the black bars.
  auto channel = [](uint32_t bits) { return static_cast<uint8_t>(48 + bits % 144); };
  return {channel(h & 0xFF), channel((h >> 8) & 0xFF), channel((h >> 16) & 0xFF), 255};
}

std::string PlaceholderLabel(std::string_view spritePath) {
  const auto slash = spritePath.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? spritePath : spritePath.substr(slash + 1));
}

}  // namespace render
