// Reading the UI from tests.
#include "engine/testing/inspect.h"

#include "engine/testing/driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace engine::testing {

std::optional<std::string> ReadText(std::string_view path) {
  GameObject* o = FindPath(path);
  if (!o) return std::nullopt;
  // The input field is asked first, so a label on the same object cannot hide the field's own
  // text.
  if (auto* field = o->GetComponent<ui::InputField>()) return field->text();
  if (auto* label = o->GetComponent<ui::Text>()) return label->text;
  if (auto* label = o->GetComponentInChildren<ui::Text>(true)) return label->text;
  return std::nullopt;
}

std::vector<std::string> Texts(std::string_view path) {
  std::vector<std::string> out;
  GameObject* root = FindPath(path);
  if (!root) return out;
  // Walks the draw list and climbs from each label to its ancestors, instead of walking the
  // subtree, because this keeps the draw order. Labels on the root itself count; a path that finds
  // nothing gives an empty list.
  for (const ui::Drawable& d : ui::CollectDrawables()) {
    ui::Text* label = d.text();
    if (!label) continue;
    for (GameObject* o = d.object; o; o = o->parent())
      if (o == root) {
        out.push_back(label->text);
        break;
      }
  }
  return out;
}

std::vector<std::string> WindowsUnder(std::string_view name) {
  std::vector<std::string> out;
  GameObject* layer = FindPath(name);
  if (!layer) return out;
  // Direct children only. Inactive ones are listed too, as only destruction is tested.
  for (GameObject* c : layer->children())
    if (!c->destroyPending() && !c->destroyed()) out.push_back(c->name);
  return out;
}

}  // namespace engine::testing
