// The settings file: any text is either settings or a SettingsError that names the file.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/settings.h"

// Writes each input to one scratch file, overwritten every time, and loads it as settings.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto file = fuzz::Scratch() / "settings.json";
  {
    // Closed by the inner scope before LoadSettings opens the file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
  }
  try {
    // Another exception type is not caught here, so it ends the run as a finding.
    platform::LoadSettings(file);
  } catch (const platform::SettingsError& e) {
    const std::string message = e.what();
    if (message.find(file.string()) == std::string::npos) fuzz::Fail("the message does not name the file: " + message);
  }
  return 0;
}
