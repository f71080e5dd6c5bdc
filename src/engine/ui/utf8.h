// UTF-8 helpers for the UI: decoding to code points, encoding back, counting and trimming.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// Malformed bytes decode to U+FFFD one byte at a time, so any input gives a result.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
void AppendUtf8(std::string& out, char32_t codePoint);

// Characters as the player counts them: code points, not bytes.
size_t CodePointCount(std::string_view text);
// The first `count` code points of `text`.
std::string FirstCodePoints(std::string_view text, size_t count);
// Removes the last code point (a whole multi-byte character); false when the text is empty.
bool PopLastCodePoint(std::string& text);

}  // namespace engine::ui
