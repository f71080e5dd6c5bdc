// The clipboard and its replaceable backend.
#include "platform/clipboard.h"

#include <mutex>
#include <utility>

#include "engine/log.h"

namespace platform {
namespace {

// Set() and Get() pass through whichever pair of functions Current() holds, at first the pair that
// shares memoryText. SetBackend() swaps both halves together and UseMemory() puts the in-memory
// pair back.
struct Backend {
  Clipboard::Setter setter;
  Clipboard::Getter getter;
};

std::mutex mutex;
std::string memoryText;

Backend MemoryBackend() {
  return {[](std::string_view text) {
            std::lock_guard lock(mutex);
            memoryText = std::string(text);
            return true;
          },
          [] {
            std::lock_guard lock(mutex);
            return memoryText;
          }};
}

Backend& Current() {
  static Backend backend = MemoryBackend();
  return backend;
}

}  // namespace

bool Clipboard::Set(std::string_view text) {
  if (Current().setter(text)) return true;
  engine::Log::Warning("the clipboard did not take the text");
  return false;
}

std::string Clipboard::Get() { return Current().getter(); }

void Clipboard::SetBackend(Setter setter, Getter getter) {
  // Half a pair is refused: calling the empty function would throw std::bad_function_call.
  if (!setter || !getter) {
    engine::Log::Error("Clipboard::SetBackend needs both functions; keeping the current backend");
    return;
  }
  Current() = {std::move(setter), std::move(getter)};
}

void Clipboard::UseMemory() {
  {
    std::lock_guard lock(mutex);
    // The text lives outside Backend, so it outlasts a change of backend and has to be emptied
    // here.
    memoryText.clear();
  }
  Current() = MemoryBackend();
}

}  // namespace platform
