// How a picture without an image file is drawn: a colour that depends only on its path, and a label.
#pragma once

#include <string>
#include <string_view>

#include "engine/math.h"

namespace render {

// The same path gives the same colour on every run and machine (our own hash, not std::hash).
engine::Color32 PlaceholderColor(std::string_view spritePath);
// The last part of the path ("UI/Icons/Gold" -> "Gold").
std::string PlaceholderLabel(std::string_view spritePath);

}  // namespace render
