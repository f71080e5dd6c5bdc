// Opening a link in the app that handles it, such as the chat app's group-join link. This platform
// has no such app: until something installs an opener, every link fails with a reason.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

class ActivityBridge {
 public:
  // Nothing when the link was handed to an app, else why not.
  using Opener = std::function<std::optional<std::string>(const std::string& uri)>;

  static std::optional<std::string> StartView(const std::string& uri);
  static void SetOpener(Opener opener);
  // Back to no opener.
  static void Reset();
};

}  // namespace platform
