// The state service's small leftover operations: banned words, build text, offer interval, the
// debugging item grant, the story panel, the advert stand-ins and the two-layer forms that have no body.
#include "engine/log.h"
#include "state/pub_data.h"
#include "state/utils.h"

namespace state {

void PubData::SetNoSend(const std::vector<std::string>& words) {
  noSendList.insert(noSendList.end(), words.begin(), words.end());
}

std::string PubData::Aft001() { return "BuildV1.1Final"; }

std::int32_t PubData::GetClickTime() {
  clickTime = Utils::GetRandom(30000, 60000);
  return clickTime;
}

void PubData::TDI(const std::string& itemId, std::int32_t quality) {
  // Without a bag there is nowhere to put the item; the look-up logs an unknown id.
  if (!EBag) {
    engine::Log::Warning("TDI: no equipment bag is loaded; " + itemId + " is not added");
    return;
  }
  ItemPtr item = GetItemByID(itemId, quality);
  if (!item) return;
  EBag->bagContent.insert_or_assign(GetItemKey(*item), item);
}

// This platform has no advertising SDK; nothing is initialised and no id or key is touched.
void PubData::InitATK() { engine::Log::Info("adverts are switched off on this platform"); }

void PubData::LoadVideo() {}

void PubData::GetJhl() {}

void PubData::ShowDlalog1() {
  if (pd && pd->dlalog1) pd->dlalog1->SetActive(true);
  else engine::Log::Info("ShowDlalog1: this scene has no story panel");
}

#define STATE_ZERO_LAYER_FORM(name) \
  RoleAttr PubData::name(const RoleAttr&, const RoleAttr&) { return RoleAttr{}; }

STATE_ZERO_LAYER_FORM(AFM001)
STATE_ZERO_LAYER_FORM(AFM002)
STATE_ZERO_LAYER_FORM(AFM003)
STATE_ZERO_LAYER_FORM(AFM004)
STATE_ZERO_LAYER_FORM(AFM005)
STATE_ZERO_LAYER_FORM(AFM006)
STATE_ZERO_LAYER_FORM(AFM008)
STATE_ZERO_LAYER_FORM(AFM009)
STATE_ZERO_LAYER_FORM(AFM010)
STATE_ZERO_LAYER_FORM(AFM011)
STATE_ZERO_LAYER_FORM(AFM012)
STATE_ZERO_LAYER_FORM(AFM013)
STATE_ZERO_LAYER_FORM(AFM014)
STATE_ZERO_LAYER_FORM(AFM015)
STATE_ZERO_LAYER_FORM(AFM017)
STATE_ZERO_LAYER_FORM(AFM018)
STATE_ZERO_LAYER_FORM(AFM019)

#undef STATE_ZERO_LAYER_FORM

}  // namespace state
