// The pointer-event forwarder's look-up.
#include "shell/event_trigger_listener.h"

namespace shell {

// Reuses the object's existing forwarder, so handlers from several callers gather on one; a null
// object gives null.
EventTriggerListener* EventTriggerListener::GetListener(engine::GameObject* go) {
  if (!go) return nullptr;
  if (auto* listener = go->GetComponent<EventTriggerListener>()) return listener;
  return go->AddComponent<EventTriggerListener>();
}

}  // namespace shell
