// The tally row: its template and its first frame.
#include "shell/rest_panel.h"

#include "state/windows/window_layout.h"

namespace shell {

namespace layout = state::layout;
namespace ui = engine::ui;

// Builds one tally row and fills it in on its first frame. The template places a hidden mark and
// four labels, taking the label positions from the shared column table, and stores them in
// RestPanel's references. Start copies the four strings into the labels once, so the strings and
// isMvp have to be set before it runs.
engine::Template MakeRestPanelTemplate() {
  return {"RestPanel", [](engine::GameObject& row) {
            row.sizeDelta = kRestRowSize;
            layout::Fill(&row, engine::Color{0.93f, 0.9f, 0.82f, 1}, false);
            auto* panel = row.AddComponent<RestPanel>();
            // The mark spans x -332 to -276, which fits between the row's left edge at -340 and
            // the name column's start at -160 - 108 = -268.
            engine::GameObject* mvp = layout::Box(row, "mvpImg", {56, 30}, {-304, 0});
            panel->mvpImg = layout::Fill(mvp, engine::Color{0.9f, 0.65f, 0.1f, 1}, false);
            auto* mark = layout::Label(*mvp, "Text", {56, 30}, {}, 18, ui::TextAnchor::MiddleCenter, layout::kWhite);
            mark->text = "MVP";
            mark->bold = true;
            mvp->SetActive(false);
            const auto label = [&row](const char* name, const RestColumn& c, ui::TextAnchor anchor, engine::Color color) {
              return layout::Label(row, name, {c.width, kRestRowSize.y}, {c.x, 0}, 22, anchor, color);
            };
            // Enemies' names in red; a hero's row turns its name black.
            panel->nameTxt = label("nameTxt", kRestColumns[0], ui::TextAnchor::MiddleLeft, engine::Color{0.7f, 0.1f, 0.08f, 1});
            panel->attackTxt = label("attackTxt", kRestColumns[1], ui::TextAnchor::MiddleRight, layout::kDark);
            panel->hitTxt = label("hitTxt", kRestColumns[2], ui::TextAnchor::MiddleRight, layout::kDark);
            panel->reHpTxt = label("reHpTxt", kRestColumns[3], ui::TextAnchor::MiddleRight, layout::kDark);
          }};
}

void RestPanel::Start() {
  if (nameTxt) nameTxt->text = rname;
  if (attackTxt) attackTxt->text = attack;
  if (hitTxt) hitTxt->text = hit;
  if (reHpTxt) reHpTxt->text = rehp;
  // Only the showing is handled here, because the template leaves the mark hidden.
  if (isMvp && mvpImg) mvpImg->go().SetActive(true);
}

}  // namespace shell
