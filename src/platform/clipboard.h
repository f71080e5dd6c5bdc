// The system clipboard: an in-memory one until the window layer installs the real backend.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Clipboard {
 public:
  // Returns false (and logs a warning) when the backend could not take the text.
  static bool Set(std::string_view text);
  // The clipboard's text, "" when it holds none.
  static std::string Get();

  using Setter = std::function<bool(std::string_view)>;
  using Getter = std::function<std::string()>;
  static void SetBackend(Setter setter, Getter getter);
  // Back to the in-memory clipboard, emptied.
  static void UseMemory();
};

}  // namespace platform
