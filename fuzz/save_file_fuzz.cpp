// The save file as it lies on disk (Base64 of the enciphered JSON): start-up reads it, and either
// installs a player or says why not, leaving the file as it was.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/data_folder.h"
#include "platform/settings.h"
#include "state/content.h"
#include "state/file_utils.h"
#include "state/pub_data.h"

namespace {

// Writes each input as the player file, has FileUtils read it, then compares the outcome with the
// global player and the file's bytes. The folder, key and save directory are set up once, before
// the first input, while the global state is reset for every input.
std::string ReadBack(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  platform::DataFolder::Set(fuzz::Scratch());
  platform::Settings settings;
  settings.cipherKey = fuzz::kKey;
  state::Content::ApplySettings(settings);
  state::PubData::area = "001";
  auto& files = state::FileUtils::GetInstance();
  if (!files.InitDir().done()) fuzz::Fail("cannot make the save folder");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string& file = state::FileUtils::playerFilePath;
  {
    // The inner scope closes the stream, so all bytes are on disk before the read.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  state::PubData::ResetStatics();
  // Set again because the reset above comes after the value given at initialisation.
  state::PubData::area = "001";
  const state::FileResult result = state::FileUtils::GetInstance().ReadPlayerJson();
  // Only a Failed status must name the file; other outcomes that are not done pass without a
  // message check.
  if (result.status == state::FileStatus::Failed && result.error.find(file) == std::string::npos)
    fuzz::Fail("the message does not name the file: " + result.error);
  if (result.done() && !state::PubData::playerEntity) fuzz::Fail("read, but no player is installed");
  if (ReadBack(file) != bytes) fuzz::Fail("reading changed the file");
  return 0;
}
