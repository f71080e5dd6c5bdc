// The JSON form of every record (save file, definition resources): ToJson, FromJson and JsonError.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace state {

// A text that cannot be read into a record, or a record that cannot be written.
// path() names the member: "roles[0].mrLevelAttr.hpnAdd", "ibags[0][3]",
// "bas[\"ebag\"].bagContent[\"k\"].itemCode"; it is empty when the fault is the text as a whole
// (not JSON at all).
class JsonError : public std::runtime_error {
 public:
  JsonError(std::string path, std::string reason);
  // A fault of the text as a whole (not JSON, cut short): its reason gives the line and column,
  // and no member path is put before it.
  static JsonError InText(std::string reason);

  const std::string& path() const { return path_; }
  const std::string& reason() const { return reason_; }
  // "path: reason", or the reason alone when the path is empty.
  const char* what() const noexcept override { return message_.c_str(); }

  // Used while the error travels up through the enclosing records and collections.
  void PrependMember(std::string_view name);
  void PrependIndex(std::size_t index);
  void PrependKey(std::string_view key);

 private:
  void Prepend(std::string segment);

  std::string path_;
  std::string reason_;
  std::string message_;
  bool inText_ = false;
};

// Objects and arrays nest at most this deep in a text that is read; the deepest save holds 8.
inline constexpr int kJsonMaxDepth = 20;

// Writes a record (or a list, map or shared_ptr of records) as indented JSON: one member per line,
// two spaces per level, "key": value. Members appear in the record's field-list order; a member
// holding its type's default (0, false, an absent text, record or list: nullopt / nullptr) is left
// out, while "" and empty lists and maps are written. Map keys that are integers are written as
// decimal text; 64-bit integers are exact; a float is written in the shortest text that reads back
// to the same 32-bit value (0.05f gives 0.05). An absent root is written as the text null.
// Throws JsonError with the member's path for a float that is not finite, a text that is not
// valid UTF-8 or an absent (null) entry of a list or map, since each would make a file that cannot
// be read back.
template <class T>
std::string ToJson(const T& value);

// Reads JSON text into `out`, which the caller has constructed: members present in the text are
// filled in, missing members keep their constructor values, unknown members are skipped whatever
// they hold. So a member saved at its type's default reads back with its constructor value
// (PlayerEntity::autos comes back true, a hero's mrLevelAttr.hpnAdd 35). Records and collections
// that already exist are filled in place (a PlayerEntity's ibags, modify and chests keep their
// identity); lists and maps are cleared first and then filled in the text's order.
// null for a text member makes it absent; null for a record, list, map or shared record keeps
// what the constructor made (the constructor's ibags, or no equipment part); null for a number or
// flag, and null as an entry of a list or map, are errors.
// Reading takes time linear in the text and stack bounded by kJsonMaxDepth.
// Throws JsonError with the member's path on a wrong JSON type, an integer out of range, a number
// beyond the float range in a float member, a map key that is not an integer where one is needed
// or nesting deeper than kJsonMaxDepth; `out` is then partly filled: drop it.
template <class T>
void FromJson(std::string_view text, T& out);

// Both are provided (explicitly instantiated in json_codec.cpp) for every record R of
// records_attr.h, records_item.h, records_skill.h, records_role.h, records_player.h and
// records_combat.h, as R and std::shared_ptr<R>, and for the definition resources' lists
// std::vector<R> and std::vector<std::shared_ptr<R>> of SkillEntity, EnemyData and Item.
// Another form is one line there.

}  // namespace state
