// The tally row's first frame.
#include "shell/rest_panel.h"

namespace shell {

void RestPanel::Start() {
  if (nameTxt) nameTxt->text = rname;
  if (attackTxt) attackTxt->text = attack;
  if (hitTxt) hitTxt->text = hit;
  if (reHpTxt) reHpTxt->text = rehp;
  if (isMvp && mvpImg) mvpImg->go().SetActive(true);
}

}  // namespace shell
