// The save's JSON as text: whatever the reader accepts is a sound record that writes back into a
// text the reader accepts again, unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "state/json_codec.h"
#include "state/record_checks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  state::PlayerPtr player;
  try {
    player = state::ReadPlayerRecord(text);
  } catch (const state::JsonError&) {
    return 0;
  }
  std::string written;
  try {
    written = state::ToJson(player);
  } catch (const state::JsonError& e) {
    fuzz::Fail(std::string("a record that was read cannot be written: ") + e.what());
  }
  try {
    const state::PlayerPtr again = state::ReadPlayerRecord(written);
    if (state::ToJson(again) != written) fuzz::Fail("the written record reads back differently");
  } catch (const state::JsonError& e) {
    fuzz::Fail(std::string("a written record cannot be read: ") + e.what());
  }
  return 0;
}
