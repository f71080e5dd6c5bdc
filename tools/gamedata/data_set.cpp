// Reading and writing the data folder's files.
#include "tools/gamedata/data_set.h"

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "state/json_codec.h"

namespace gamedata {
namespace {

using Json = nlohmann::ordered_json;

// Collects the member names of a record's field list.
struct NameCollector {
  // Not owned. Being a pointer, it lets even a copy of the collector fill the same set.
  std::set<std::string>* names;
  // Takes a field's name and ignores the second argument, whatever its type, so one template
  // serves fields of every type.
  template <class N, class M>
  void operator()(const N& name, M) {
    names->insert(std::string(name));
  }
};

// The JSON keys of a record: its field list's member names.
template <class R>
std::set<std::string> FieldNames() {
  // Fields is called on the type itself, so no record has to exist to learn its names.
  std::set<std::string> names;
  NameCollector collector{&names};
  R::Fields(collector);
  return names;
}

// Looks at one level only: members of nested objects need a call of their own. A value that is not
// an object has no keys to compare and passes without a line.
void ReportUnknownKeys(const Json& object, const std::set<std::string>& known, const std::string& where,
                       std::vector<std::string>& problems) {
  if (!object.is_object()) return;
  for (const auto& [key, value] : object.items()) {
    if (!known.contains(key)) problems.push_back(where + ": unknown member \"" + key + "\"");
  }
}

// Members the records do not have are dropped without a word by the codec; a data file that
// carries one has a typing mistake, so each is named here.
template <class R>
void ReportUnknownMembers(const Json& list, const std::string& file, std::vector<std::string>& problems) {
  if (!list.is_array()) return;
  // Collected once before the loop, as the names are the same for every record of the list.
  const auto known = FieldNames<R>();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = file + ": [" + std::to_string(i) + "]";
    ReportUnknownKeys(list[i], known, where, problems);
    // An item's equipItem is a record with its own field list, so a misspelt member inside it
    // would go unnamed without this second call. The contains test must come first, because
    // reading a const JSON object by a key it lacks is not allowed.
    if constexpr (std::is_same_v<R, state::Item>) {
      if (list[i].is_object() && list[i].contains("equipItem"))
        ReportUnknownKeys(list[i]["equipItem"], FieldNames<state::EquipItem>(), where + ".equipItem", problems);
    }
  }
}

// Gives nullopt only when the file cannot be opened. An empty file gives an empty text, which
// ParseJson then reports as not JSON.
std::optional<std::string> ReadText(const std::filesystem::path& file, std::vector<std::string>& problems) {
  // Binary mode hands the bytes on as they are, with no translation of line ends.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problems.push_back(file.filename().string() + ": cannot be read (" + file.string() + ")");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Turns the library's exception into a problem line, so that one broken file does not keep the
// others from being read.
std::optional<Json> ParseJson(const std::string& text, const std::string& file, std::vector<std::string>& problems) {
  try {
    return Json::parse(text);
  } catch (const Json::exception& e) {
    problems.push_back(file + ": not JSON: " + e.what());
    return std::nullopt;
  }
}

// Goes through the text twice: first as plain JSON to name unknown members, then through the codec
// to fill the records. An unknown member adds a problem but does not stop the second pass.
template <class R>
void LoadRecords(const std::filesystem::path& folder, const char* file, R& out, std::vector<std::string>& problems) {
  const auto text = ReadText(folder / file, problems);
  if (!text) return;
  const auto json = ParseJson(*text, file, problems);
  if (!json) return;
  // A list type has a value_type and a single record does not. The skills, enemies and equipment
  // take this branch; the default enemy takes the other.
  if constexpr (requires { typename R::value_type; }) {
    if (!json->is_array()) {
      problems.push_back(std::string(file) + ": must be a JSON list of records");
      return;
    }
    ReportUnknownMembers<typename R::value_type>(*json, file, problems);
  } else {
    ReportUnknownKeys(*json, FieldNames<R>(), file, problems);
  }
  try {
    state::FromJson(*text, out);
  } catch (const state::JsonError& e) {
    problems.push_back(std::string(file) + ": " + e.what());
    // Drops whatever was filled in before the exception, so a failed file leaves an empty list or
    // a default record, not half of one.
    out = R{};
  }
}

// The maps file and the banned words are the tools' own forms, read strictly by hand.
class StrictReader {
 public:
  // Keeps a reference to problems, which must outlive the reader.
  StrictReader(std::string file, std::vector<std::string>& problems) : file_(std::move(file)), problems_(problems) {}

  // A line reads like "maps.json: places[3].mapID: must be a whole number".
  void Fail(const std::string& where, const std::string& why) { problems_.push_back(file_ + ": " + where + ": " + why); }

  // 3 passes, while 3.0 and "3" do not. On failure out keeps its value, as it does in Text.
  bool Int(const Json& j, const std::string& where, int& out) {
    if (!j.is_number_integer()) {
      Fail(where, "must be a whole number");
      return false;
    }
    out = j.get<int>();
    return true;
  }

  bool Text(const Json& j, const std::string& where, std::string& out) {
    if (!j.is_string()) {
      Fail(where, "must be a text");
      return false;
    }
    out = j.get<std::string>();
    return true;
  }

  // Hands read each element, its path such as "places[2]", and a fresh value, and appends the
  // value only when read returns true. A rejected element is left out, so later ones may sit at a
  // lower index in out than in the file.
  template <class T, class F>
  void List(const Json& j, const std::string& where, std::vector<T>& out, F read) {
    if (!j.is_array()) {
      Fail(where, "must be a list");
      return;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
      T value{};
      if (read(j[i], where + "[" + std::to_string(i) + "]", value)) out.push_back(std::move(value));
    }
  }

 private:
  std::string file_;
  std::vector<std::string>& problems_;
};

// The three sections are read independently: one that is missing or misshapen is reported and the
// others are still read.
void LoadMaps(const Json& json, MapSet& maps, std::vector<std::string>& problems) {
  StrictReader r(kMapsFile, problems);
  if (!json.is_object()) {
    r.Fail("top", "must be an object with places, limitBackgrounds and ladderBackgrounds");
    return;
  }
  ReportUnknownKeys(json, {"places", "limitBackgrounds", "ladderBackgrounds"}, kMapsFile, problems);
  // Returns a pointer into the parsed JSON, or null once the lack has been reported, so callers
  // just skip the member.
  const auto member = [&](const Json& object, const char* key, const std::string& where) -> const Json* {
    if (!object.contains(key)) {
      r.Fail(where, std::string("lacks \"") + key + "\"");
      return nullptr;
    }
    return &object[key];
  };
  if (const Json* places = member(json, "places", "top")) {
    // These two wrap the reader's methods in the call form that List expects of read.
    const auto readText = [&](const Json& j, const std::string& w, std::string& out) { return r.Text(j, w, out); };
    const auto readInt = [&](const Json& j, const std::string& w, int& out) { return r.Int(j, w, out); };
    r.List(*places, "places", maps.places, [&](const Json& p, const std::string& where, MapPlace& place) {
      if (!p.is_object()) {
        r.Fail(where, "must be an object");
        return false;
      }
      // Unlike the reader's own methods, ReportUnknownKeys does not put the file name in front, so
      // it is added here.
      ReportUnknownKeys(p, {"mapID", "EnemyIDS", "enemyLevs", "boEnemys", "eneType", "attackBG"},
                        std::string(kMapsFile) + ": " + where, problems);
      if (const Json* j = member(p, "mapID", where)) r.Int(*j, where + ".mapID", place.mapID);
      if (const Json* j = member(p, "EnemyIDS", where)) r.List(*j, where + ".EnemyIDS", place.EnemyIDS, readText);
      if (const Json* j = member(p, "enemyLevs", where)) r.List(*j, where + ".enemyLevs", place.enemyLevs, readInt);
      if (const Json* j = member(p, "boEnemys", where)) r.Int(*j, where + ".boEnemys", place.boEnemys);
      if (const Json* j = member(p, "eneType", where)) r.Int(*j, where + ".eneType", place.eneType);
      if (const Json* j = member(p, "attackBG", where)) r.Text(*j, where + ".attackBG", place.attackBG);
      // A place with faulty members is kept, with the defaults of MapPlace where reading failed;
      // only an element that is not an object is dropped.
      return true;
    });
  }
  if (const Json* limit = member(json, "limitBackgrounds", "top")) {
    if (!limit->is_object()) {
      r.Fail("limitBackgrounds", "must be an object of launcher name to picture");
    } else {
      // ordered_json keeps members in file order, so the pairs come out as the file lists them.
      for (const auto& [key, value] : limit->items()) {
        std::string picture;
        if (r.Text(value, "limitBackgrounds." + key, picture)) maps.limitBackgrounds.emplace_back(key, picture);
      }
    }
  }
  if (const Json* ladder = member(json, "ladderBackgrounds", "top")) {
    r.List(*ladder, "ladderBackgrounds", maps.ladderBackgrounds,
           [&](const Json& j, const std::string& w, std::string& out) { return r.Text(j, w, out); });
  }
}

// Lays out the outer object by hand and lets the library write each value, so quoting and escaping
// stay correct.
std::string RenderMaps(const MapSet& maps) {
  Json places = Json::array();
  for (const auto& p : maps.places) {
    places.push_back(Json{{"mapID", p.mapID},
                          {"EnemyIDS", p.EnemyIDS},
                          {"enemyLevs", p.enemyLevs},
                          {"boEnemys", p.boEnemys},
                          {"eneType", p.eneType},
                          {"attackBG", p.attackBG}});
  }
  Json limit = Json::object();
  for (const auto& [name, picture] : maps.limitBackgrounds) limit[name] = picture;
  // One place per line: 39 short lines read better than the fully indented form.
  std::string text = "{\n  \"places\": [";
  // The comma goes in front of every place but the first, so none trails after the last. With no
  // places the brackets enclose only a line break, which is still valid JSON.
  for (std::size_t i = 0; i < places.size(); ++i) text += (i ? ",\n    " : "\n    ") + places[i].dump();
  text += "\n  ],\n  \"limitBackgrounds\": " + limit.dump() + ",\n  \"ladderBackgrounds\": " +
          Json(maps.ladderBackgrounds).dump() + "\n}\n";
  return text;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> RenderDataFiles(const DataSet& data) {
  return {
      {kSkillsFile, state::ToJson(data.skills) + "\n"},
      {kEnemiesFile, state::ToJson(data.enemies) + "\n"},
      {kEquipsFile, state::ToJson(data.equips) + "\n"},
      {kBannedWordsFile, Json(data.bannedWords).dump(2) + "\n"},
      {kDefaultEnemyFile, state::ToJson(data.defaultEnemy) + "\n"},
      {kMapsFile, RenderMaps(data.maps)},
  };
}

// Reads all six files whatever happens to each, so one run names the problems of them all. A part
// whose file failed may be empty, default or incomplete; the data is whole only when problems is
// empty.
LoadResult LoadDataSet(const std::filesystem::path& folder) {
  LoadResult result;
  auto& problems = result.problems;
  LoadRecords(folder, kSkillsFile, result.data.skills, problems);
  LoadRecords(folder, kEnemiesFile, result.data.enemies, problems);
  LoadRecords(folder, kEquipsFile, result.data.equips, problems);
  LoadRecords(folder, kDefaultEnemyFile, result.data.defaultEnemy, problems);

  if (const auto text = ReadText(folder / kBannedWordsFile, problems)) {
    if (const auto json = ParseJson(*text, kBannedWordsFile, problems)) {
      StrictReader r(kBannedWordsFile, problems);
      r.List(*json, "top", result.data.bannedWords,
             [&](const Json& j, const std::string& w, std::string& out) { return r.Text(j, w, out); });
    }
  }
  if (const auto text = ReadText(folder / kMapsFile, problems)) {
    if (const auto json = ParseJson(*text, kMapsFile, problems)) LoadMaps(*json, result.data.maps, problems);
  }
  return result;
}

DataSet DeepCopy(const DataSet& data) {
  // The plain copy still points at the original's equipment parts; the loop replaces each with a
  // clone. Items without a part keep their null pointer.
  DataSet copy = data;
  for (auto& item : copy.equips) {
    if (item.equipItem) item.equipItem = item.equipItem->clone();
  }
  return copy;
}

}  // namespace gamedata
