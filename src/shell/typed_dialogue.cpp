// The typing routine.
#include "shell/typed_dialogue.h"

#include "engine/ui/utf8.h"

namespace shell {

// Types one line of textList into showText as a coroutine, pausing between characters. Setting
// cacelTyping ends the loop after the current wait, and the whole line appears.
engine::Routine TypedDialogue::SetTextUI() {
  if (index < 0 || index >= static_cast<int>(textList.size())) co_return;
  const std::string line = textList[static_cast<std::size_t>(index)];
  textFinished = false;
  if (auto* t = showText.get()) t->text.clear();
  ShowPortraits(line);
  const std::u32string chars = engine::ui::DecodeUtf8(line);
  std::string typed;
  // For "abc" the loop shows "a" and "ab"; the full line follows without a wait.
  for (std::size_t n = 0; !cacelTyping && n + 1 < chars.size(); ++n) {
    engine::ui::AppendUtf8(typed, chars[n]);
    if (auto* t = showText.get()) t->text = typed;
    co_await engine::WaitSeconds(textSpeed);
  }
  if (auto* t = showText.get()) t->text = line;
  textFinished = true;
  cacelTyping = false;
  ++index;
}

}  // namespace shell
