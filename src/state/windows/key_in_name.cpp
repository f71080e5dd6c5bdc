// The name-entry window's labels and its close.
#include "state/windows/key_in_name.h"

namespace state {

void KeyInName::Start() {
  if (titleTxt) titleTxt->text = title;
  if (helpTxt) helpTxt->text = help;
  // Nothing reads the entered name: OK is given an action that does nothing.
  if (okBtn) okBtn->onClick.AddListener([] {});
}

void KeyInName::OnClick() { engine::GameObject::Destroy(gameObject()); }

}  // namespace state
