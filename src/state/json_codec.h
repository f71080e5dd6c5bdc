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
};

// Writes a record (or a list, map or shared_ptr of records) as indented JSON: one member per line,
// two spaces per level, "key": value. Members appear in the record's field-list order; a member
// holding its type's default (0, false, an absent text, record or list: nullopt / nullptr) is left
// out, while "" and empty lists and maps are written. Map keys that are integers are written as
// decimal text; 64-bit integers are exact; a float is written in the shortest text that reads back
// to the same 32-bit value (0.05f gives 0.05). An absent element of a list or map is written as
// null, and an absent root as the text null.
// Throws JsonError with the member's path for a float that is not finite or a text that is not
// valid UTF-8, since either would make a file that cannot be read back.
template <class T>
std::string ToJson(const T& value);

// Reads JSON text into `out`, which the caller has constructed: members present in the text are
// filled in, missing members keep their constructor values, unknown members are ignored. So a
// member saved at its type's default reads back with its constructor value (PlayerEntity::autos
// comes back true, a hero's mrLevelAttr.hpnAdd 35). Records and collections that already exist
// are filled in place (a PlayerEntity's ibags, modify and chests keep their identity); lists and
// maps are cleared first and then filled in the text's order. JSON null reads as absent where the
// member can be absent (optional texts and records, shared_ptr) and is a type error elsewhere.
// Throws JsonError with the member's path on a wrong JSON type, an integer out of range or a map
// key that is not an integer where one is needed; `out` is then partly filled: drop it. Numbers
// are read as 32-bit floats, so a number beyond the float range anywhere in the text (even in an
// unknown member) makes the whole text unreadable.
template <class T>
void FromJson(std::string_view text, T& out);

// Both are provided (explicitly instantiated in json_codec.cpp) for every record R of
// records_attr.h, records_item.h, records_skill.h, records_role.h, records_player.h and
// records_combat.h, as R and std::shared_ptr<R>, and for the definition resources' lists
// std::vector<R> and std::vector<std::shared_ptr<R>> of SkillEntity, EnemyData and Item.
// Another form is one line there.

}  // namespace state
