// The link opener and its replaceable backend.
#include "platform/activity_bridge.h"

#include <utility>

namespace platform {
namespace {

// Keeps one process-wide opener, empty at first, in a function-local static; StartView() turns
// away an empty link, then an empty opener, since calling an empty std::function throws
// std::bad_function_call.
ActivityBridge::Opener& Current() {
  static ActivityBridge::Opener opener;
  return opener;
}

}  // namespace

std::optional<std::string> ActivityBridge::StartView(const std::string& uri) {
  if (uri.empty()) return std::string("the link is empty");
  if (!Current()) return std::string("no app on this platform opens such links");
  return Current()(uri);
}

void ActivityBridge::SetOpener(Opener opener) { Current() = std::move(opener); }

void ActivityBridge::Reset() { Current() = nullptr; }

}  // namespace platform
