// Reading the compiled map file into the places of the map screen.
#include "shell/map_places.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace shell {
namespace {

// The result is all or nothing: a missing key or a wrong type throws in at() or get(), and the
// handler drops the places already read, so no screen is built from half a list.
std::vector<MapPlaceData> Parse() {
  std::vector<MapPlaceData> places;
  try {
    const nlohmann::json maps = nlohmann::json::parse(kMapsJson);
    for (const nlohmann::json& p : maps.at("places")) {
      MapPlaceData place;
      place.mapID = p.at("mapID").get<int>();
      place.EnemyIDS = p.at("EnemyIDS").get<std::vector<std::string>>();
      place.enemyLevs = p.at("enemyLevs").get<std::vector<int>>();
      place.boEnemys = p.at("boEnemys").get<int>();
      place.eneType = p.at("eneType").get<int>();
      place.attackBG = p.at("attackBG").get<std::string>();
      places.push_back(std::move(place));
    }
  } catch (const nlohmann::json::exception& e) {
    engine::Log::Error(std::string("the compiled map file is malformed: ") + e.what());
    places.clear();
  }
  return places;
}

}  // namespace

const std::vector<MapPlaceData>& MapPlaces() {
  // Parsed on the first call only. An empty list after a failure is kept as well, and the returned
  // reference stays valid until the program ends.
  static const std::vector<MapPlaceData> places = Parse();
  return places;
}

}  // namespace shell
