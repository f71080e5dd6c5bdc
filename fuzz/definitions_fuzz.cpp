// The definition resources: the first byte picks which of the four the rest of the input is (as
// deciphered text; it is enciphered here), the other three are small sound ones. Loading installs
// everything or nothing, and says which resource is at fault.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/resources.h"
#include "fuzz/fuzz_support.h"
#include "state/definition_loader.h"
#include "state/pub_data.h"

namespace {

// Turns each fuzz input into a full set of four enciphered resource files, one from the input and
// three from the table below, and loads them through the real loader. The global PubData is reset
// before each load, so what it holds afterwards comes from that load alone. The outcome is then
// checked both ways: success must leave the three catalogues set, failure must leave them and the
// pet list empty.
struct Resource {
  const char* name;
  const char* sound;
};

constexpr Resource kResources[] = {
    {"SkillsJSON", R"([{"seNO":"SKILL001","seType":1,"seLevel":1},{"seNO":"SKILL002","seType":2,"seLevel":1}])"},
    {"EnemyDatas", R"([{"mrNO":"Enemy001"},{"mrNO":"Enemy002"},{"mrNO":"Enemy003"}])"},
    {"Equips", R"([{"itemID":"A1","itemType":1,"itemEquipLevel":1,"equipItem":{"itemEquipType":1,"setPowLev":"0"}},)"
               R"({"itemID":"A2","itemType":1,"itemEquipLevel":1,"equipItem":{"itemEquipType":1,"setPowLev":"0",)"
               R"("setName":"S","setID":"S","setType":2,"setAttr":"2_ak_0.1"}}])"},
    {"mNoSend", "word\r\nother"},
};

void Put(const char* name, std::string_view plain) {
  std::ofstream out(fuzz::Scratch() / (std::string(name) + ".txt"), std::ios::binary | std::ios::trunc);
  // The stream closes when Put returns, so the text is on disk before the loader opens the file.
  out << fuzz::Encipher(plain);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  engine::Resources::SetFolder(fuzz::Scratch().string());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // A first byte of 6 gives 6 % 4 = 2, which picks Equips.
  const std::size_t pick = data[0] % std::size(kResources);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  // All four are rewritten each time; otherwise the previous input's text would stay in its file.
  for (std::size_t i = 0; i < std::size(kResources); ++i)
    Put(kResources[i].name, i == pick ? text : std::string_view(kResources[i].sound));

  state::PubData::ResetStatics();
  // Set after the reset, and equal to the key Encipher uses, so the loader can read what Put
  // wrote.
  state::PubData::bkfy = fuzz::kKey;
  const std::string error = state::LoadDefinitionResources();
  if (error.empty()) {
    if (!state::PubData::skList || !state::PubData::edList || !state::PubData::itemList)
      fuzz::Fail("loaded, but a catalogue is missing");
  } else {
    // The other three are sound, so the picked one must be named, in quotes.
    if (error.find(std::string("\"") + kResources[pick].name + "\"") == std::string::npos)
      fuzz::Fail("the message does not name the resource: " + error);
    const bool any = state::PubData::skList || state::PubData::edList || state::PubData::itemList;
    if (any || !state::PubData::petsList.empty()) fuzz::Fail("a failed load installed something");
  }
  return 0;
}
