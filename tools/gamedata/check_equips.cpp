// Checks of the equipment catalogue, in the shape the loader indexes it: basic pieces by level and
// slot, set lists by level and slot (ordinary set pieces, then enhanced ones), sets by id.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>

#include "state/split.h"
#include "tools/gamedata/checker.h"

namespace gamedata {
namespace {

// Walks the catalogue once, checking each piece and gathering counts by level and slot, the pieces
// of each set and the price range of each line of goods; the checks after that loop judge what was
// gathered, and the starting pieces are looked up by id. Problems are appended to out and the walk
// goes on. A piece that fails a structural test is left out of the gathered maps, so one bad entry
// may also be reported further down as a gap in its level and slot or as a set with too few
// pieces.
constexpr int kLevels[] = {1, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
constexpr int kEnhancedAt120 = 6;

bool IsBand(int level) { return std::find(std::begin(kLevels), std::end(kLevels), level) != std::end(kLevels); }

// An absent text and an empty one count as the same in all the checks below.
std::string Text(const std::optional<std::string>& t) { return t.value_or(""); }

// Codes of a set bonus whose effect is not zero: fractions of a level-layer value that the class
// tables fill, per mille values, flat speed, and the skill bonuses.
const std::set<std::string> kActingCodes = {
    "ak", "mak", "bk", "mbk", "hp", "hit", "hpnda", "hpnadd", "bob", "mbob", "miss", "mmiss", "da", "mda", "dd", "dmd",
    "speed", "skill-s-skill037", "skill-s-skill038", "skill-s-skill039", "skill-s-skill040", "skill-s-skill010",
    "skill-t-skill041"};

// Succeeds only when the whole text is a number: "1.5" passes, while "1.5x" and an empty text are
// refused. out is meaningful only after a true result.
bool ParseNumber(std::string_view text, double& out) {
  const auto res = std::from_chars(text.data(), text.data() + text.size(), out);
  return res.ec == std::errc() && res.ptr == text.data() + text.size();
}

void CheckSetBonus(const std::string& setID, const std::string& bonus, int pieces, std::vector<std::string>& out) {
  const std::string where = "equipment: set " + setID + " bonus \"" + bonus + "\": ";
  if (bonus.empty()) {
    out.push_back("equipment: set " + setID + " has no setAttr");
    return;
  }
  // The pieces as the attribute rules split them.
  const auto entries = state::Split(bonus, "|");
  // Here pieces is the set's setType, and bonuses start with the second piece: a set of 4 needs 3
  // entries, labelled 2, 3 and 4. A wrong count does not stop the check, so the entries that are
  // there are still examined.
  if (static_cast<int>(entries.size()) != pieces - 1)
    out.push_back(where + "needs one entry per piece beyond the first (" + std::to_string(pieces - 1) + ")");
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto fields = state::Split(entries[i], "_");
    if (fields.size() != 3) {
      out.push_back(where + "entry " + std::to_string(i) + " needs three fields joined by \"_\"");
      // The code and value are read from fields 1 and 2 below, so an entry with another number of
      // fields can't be examined further.
      continue;
    }
    // The tooltip counts entry i as in force from i + 2 pieces, so the label must say so.
    if (fields[0] != std::to_string(i + 2))
      out.push_back(where + "entry " + std::to_string(i) + " must be labelled " + std::to_string(i + 2));
    const std::string code(fields[1]);
    if (!kActingCodes.contains(code)) out.push_back(where + "code \"" + code + "\" has no effect on a hero");
    double value = 0;
    if (!ParseNumber(fields[2], value) || !(value > 0)) {
      out.push_back(where + "value \"" + std::string(fields[2]) + "\" must be a number above 0");
    } else if (code == "skill-t-skill041" && value != std::floor(value)) {
      out.push_back(where + "the seconds of skill-t-skill041 must be whole");
    }
  }
}

// Zero is refused although it has no fraction, but a negative whole number passes, which is why
// the caller tests for above 0 as well.
bool Whole(float v) { return v != 0 && v == std::floor(v); }

void CheckMainAttributes(const state::EquipItem& e, const std::string& where, std::vector<std::string>& out) {
  std::vector<std::pair<float, const char*>> main;
  // Slots 6 to 8 need both the physical and the magic value, whatever itemEquipRoleType says. A
  // slot outside 1 to 8 leaves the list empty and adds nothing here, as CheckEquips reports the
  // slot itself.
  switch (e.itemEquipType) {
    case 1: main = {{e.itemEquipHP, "itemEquipHP"}}; break;
    case 2:
    case 3: main = {{e.itemEquipBk, "itemEquipBk"}}; break;
    case 4:
    case 5: main = {{e.itemEquipMBk, "itemEquipMBk"}}; break;
    case 6: main = {{e.itemEquipAk, "itemEquipAk"}, {e.itemEquipMAk, "itemEquipMAk"}}; break;
    case 7: main = {{e.itemEquipHit, "itemEquipHit"}, {e.itemEquipMHit, "itemEquipMHit"}}; break;
    case 8: main = {{e.itemEquipMiss, "itemEquipMiss"}, {e.itemEquipMMiss, "itemEquipMMiss"}}; break;
    default: break;
  }
  // The quality bonus multiplies the catalogue value and enhancement adds to it: a main attribute
  // of 0 would stay 0; a fraction would be cut off by the first roll.
  for (auto [value, name] : main) {
    if (!(Whole(value) && value > 0)) out.push_back(where + name + " must be a whole number above 0 (main attribute)");
  }
}

// Holds indexes into data.equips in catalogue order. An entry is created only when a piece is
// added to it, so the list is never empty and front() can be used on it.
struct SetInfo {
  std::vector<std::size_t> pieces;
};

}  // namespace

void CheckEquips(const DataSet& data, std::vector<std::string>& out) {
  const auto& items = data.equips;
  std::set<std::string> ids;
  // level -> slot -> counts, as the loader's indexes hold them.
  std::map<int, std::map<int, int>> basic, ordinarySet, enhancedSet;
  std::map<std::string, SetInfo> sets;
  // (tier, slot, level) -> lowest and highest sale.
  std::map<std::tuple<int, int, int>, std::pair<std::int64_t, std::int64_t>> sales;

  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& it = items[i];
    const std::string id = Text(it.itemID);
    const std::string where = "equipment: [" + std::to_string(i) + "] " + (id.empty() ? "(no itemID)" : id) + ": ";
    const auto bad = [&](const std::string& what) { out.push_back(where + what); };
    if (id.empty()) bad("itemID is empty");
    else if (!ids.insert(id).second) bad("itemID is used twice");
    if (Text(it.itemName).empty()) bad("itemName is empty");
    if (Text(it.itemImagePath).empty()) bad("itemImagePath (its picture) is empty");
    if (it.itemType != 1) bad("itemType must be 1 (unique)");
    if (it.itemSale <= 0) bad("itemSale must be above 0");
    if (!IsBand(it.itemEquipLevel)) bad("itemEquipLevel must be 1, 10, 20, ... or 120");
    // The rest of the loop reads through equipItem, so a piece without one stops here and is
    // neither counted nor priced.
    if (!it.equipItem) {
      bad("has no equipItem");
      continue;
    }
    const auto& e = *it.equipItem;
    if (e.itemEquipType < 1 || e.itemEquipType > 8) bad("itemEquipType must be a slot 1 to 8");
    if (e.itemEquipRoleType != 1 && e.itemEquipRoleType != 2) bad("itemEquipRoleType must be 1 physical or 2 magic");
    CheckMainAttributes(e, where, out);

    // Past this test the tier is either "0" or "1", and the code below relies on it by treating
    // anything but "0" as enhanced.
    const std::string tier = Text(e.setPowLev);
    if (tier != "0" && tier != "1") {
      bad("setPowLev must be \"0\" or \"1\" (the loader drops any other)");
      continue;
    }
    // The three fields must agree: an isSet of 1 with a setID but no setName is reported, and so
    // is a setName on a piece whose isSet is 0.
    const bool inSet = e.isSet > 0, hasID = !Text(e.setID).empty(), hasName = !Text(e.setName).empty();
    if (inSet != hasID || inSet != hasName)
      bad("isSet, setID and setName must be all set or all empty");
    if (!inSet && !Text(e.setAttr).empty()) bad("a piece outside a set has a setAttr");
    if (tier == "1" && (!inSet || it.itemEquipLevel != 120))
      bad("enhanced pieces (setPowLev \"1\") must be level-120 set pieces: others are never indexed");

    const int slot = e.itemEquipType, level = it.itemEquipLevel;
    // 0 is basic, 1 an ordinary set piece and 2 an enhanced one; the same numbers index tierNames
    // in the price check, so the two must change together.
    const int tierIndex = !inSet ? 0 : tier == "0" ? 1 : 2;
    if (!inSet && tier == "0") ++basic[level][slot];
    if (inSet) {
      ++(tier == "0" ? ordinarySet : enhancedSet)[level][slot];
      // Without a setID the piece still counts for its level and slot but can't be assigned to a
      // set.
      if (hasID) sets[*e.setID].pieces.push_back(i);
    }
    // The first piece of a key sets both ends of the range and later ones widen it: sales of 50,
    // 40 and 70 end as 40 and 70.
    auto [at, fresh] = sales.try_emplace({tierIndex, slot, level}, it.itemSale, it.itemSale);
    if (!fresh) {
      at->second.first = std::min(at->second.first, it.itemSale);
      at->second.second = std::max(at->second.second, it.itemSale);
    }
  }

  for (int level : kLevels) {
    for (int slot = 1; slot <= 8; ++slot) {
      const std::string at = "level " + std::to_string(level) + " slot " + std::to_string(slot);
      // The index operator adds a missing level or slot with a count of 0, so a combination no
      // piece filled reads as 0 and is reported.
      if (basic[level][slot] == 0) out.push_back("equipment: no basic (non-set) piece at " + at);
      // Level 1 is exempt, as only the bands from 10 up need a set piece. At 120 an enhanced piece
      // alone would satisfy this test; the next loop asks for both kinds.
      if (level > 1 && ordinarySet[level][slot] + enhancedSet[level][slot] == 0)
        out.push_back("equipment: no set piece at " + at);
    }
  }
  // A level-120 set draw leaves out the last six entries of the list, which are the enhanced
  // pieces when the list ends with them; the ordinary ones before them are drawn.
  for (int slot = 1; slot <= 8; ++slot) {
    // Two ordinary and six enhanced pieces pass; none and six, or two and five, are reported.
    const int enhanced = enhancedSet[120][slot], ordinary = ordinarySet[120][slot];
    if (enhanced != kEnhancedAt120 || ordinary == 0)
      out.push_back("equipment: the level-120 set list of slot " + std::to_string(slot) + " has " +
                    std::to_string(ordinary) + " ordinary and " + std::to_string(enhanced) +
                    " enhanced pieces; it must end with exactly 6 enhanced pieces after at least one ordinary one");
  }

  std::map<std::string, std::string> nameOwner;
  for (const auto& [setID, info] : sets) {
    // The set's first piece in the catalogue is the reference the others are compared with. Its
    // equipItem can be dereferenced because pieces without one never enter sets.
    const auto& firstItem = items[info.pieces.front()];
    const auto& f = *firstItem.equipItem;
    const std::string where = "equipment: set " + setID + ": ";
    std::set<int> slots;
    bool same = true;
    for (std::size_t i : info.pieces) {
      const auto& it = items[i];
      const auto& e = *it.equipItem;
      // The flag gathers over all the pieces, so a set with several differing ones gets a single
      // message after the loop.
      same = same && Text(e.setName) == Text(f.setName) && e.setType == f.setType && Text(e.setAttr) == Text(f.setAttr) &&
             Text(e.setPowLev) == Text(f.setPowLev) && it.itemEquipLevel == firstItem.itemEquipLevel;
      // Together with the count test below, this means a set with a setType of 4 must cover four
      // different slots.
      if (!slots.insert(e.itemEquipType).second)
        out.push_back(where + "two pieces for slot " + std::to_string(e.itemEquipType) + " (" + Text(it.itemID) + ")");
    }
    if (!same)
      out.push_back(where + "its pieces differ in setName, setType, setAttr, setPowLev or level (a wrong setID?)");
    if (f.setType < 2) out.push_back(where + "setType must be at least 2");
    if (static_cast<int>(info.pieces.size()) != f.setType)
      out.push_back(where + "has " + std::to_string(info.pieces.size()) + " pieces but setType " +
                    std::to_string(f.setType));
    // Sets are visited in order of their id, so when two share a name the message names the later
    // id as the one at fault and the earlier as the owner.
    auto [owner, fresh] = nameOwner.try_emplace(Text(f.setName), setID);
    if (!fresh) out.push_back(where + "shares its setName with set " + owner->second);
    CheckSetBonus(setID, Text(f.setAttr), f.setType, out);
  }

  for (const char* line : {"TF", "TZ"}) {
    for (int slot = 1; slot <= 8; ++slot) {
      char id[16];
      // Builds TF001 to TF008 and TZ001 to TZ008, where the number is also the slot the piece must
      // have.
      std::snprintf(id, sizeof id, "%s%03d", line, slot);
      const auto found = std::find_if(items.begin(), items.end(), [&](const state::Item& it) { return Text(it.itemID) == id; });
      if (found == items.end()) {
        out.push_back(std::string("equipment: starting piece ") + id + " is missing");
        continue;
      }
      const auto* e = found->equipItem.get();
      // The second letter picks the role: F asks for 1, physical, and Z for 2, magic.
      const int role = line[1] == 'F' ? 1 : 2;
      // The null test comes first so that the fields after it are read only when there is an
      // equipItem.
      if (!e || found->itemEquipLevel != 1 || e->itemEquipType != slot || e->isSet != 0 || Text(e->setPowLev) != "0" ||
          e->itemEquipRoleType != role)
        out.push_back(std::string("equipment: starting piece ") + id + " must be a basic level-1 piece of slot " +
                      std::to_string(slot) + " with itemEquipRoleType " + std::to_string(role));
    }
  }

  // Dearer with the level: each (tier, slot) line's cheapest piece of a level costs more than the
  // dearest of the level before.
  const char* tierNames[] = {"basic", "set", "enhanced"};
  // The keys are ordered by tier, slot and level, so the neighbour is the next level present in
  // the same line, or the start of another line, which the comparison skips. If level 10 sells for
  // 80 to 100, the cheapest piece of level 20 must cost at least 101; 100 is reported.
  for (auto it = sales.begin(); it != sales.end(); ++it) {
    auto next = std::next(it);
    if (next == sales.end()) break;
    const auto [tier, slot, level] = it->first;
    const auto [nextTier, nextSlot, nextLevel] = next->first;
    if (tier == nextTier && slot == nextSlot && next->second.first <= it->second.second)
      out.push_back(std::string("equipment: itemSale of ") + tierNames[tier] + " pieces of slot " + std::to_string(slot) +
                    " does not grow from level " + std::to_string(level) + " to " + std::to_string(nextLevel));
  }
}

}  // namespace gamedata
