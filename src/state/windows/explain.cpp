// The explanation window's labels and its tap.
#include "state/windows/explain.h"

#include "state/pub_data.h"

namespace state {

void Explain::Start() {
  if (titleTxt) titleTxt->text = title;
  if (contentTxt) contentTxt->text = content;
}

void Explain::OnClick() {
  // Closing an explanation re-evaluates the heroes' attribute-point dots first.
  PubData::CheckRolesPoint();
  engine::GameObject::Destroy(gameObject());
}

}  // namespace state
