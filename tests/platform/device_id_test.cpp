// Device id: a stable hash of the machine id, with a random id kept in DATA when there is none.
#include "platform/device_id.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/data_folder.h"
#include "platform_test_support.h"

namespace {

using platform::DeviceIdFrom;
using platform_test::FileMode;
using platform_test::ReadText;
using platform_test::TempFolder;
using platform_test::WriteText;

// Checks that a device id is 64 lowercase hex digits, made from the first machine-id file that
// holds one or else from a random id kept in a data folder. DeviceIdFrom takes the candidate files
// and the folder as arguments, so most tests work wholly inside a temporary folder. DeviceId is
// tried once on the real machine, against that machine's own files.
constexpr const char* kMachineId = "0123456789abcdef0123456789abcdef";

// Upper-case digits are refused, so a change in the id's letter case fails the tests.
bool IsHex64(const std::string& id) {
  return id.size() == 64 &&
         std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

TEST(DeviceIdTest, ThisMachineHasOneStableId) {
  TempFolder temp;
  // On a machine without a machine id the fallback file belongs in the data folder, so that is
  // pointed at a temporary one first.
  platform::DataFolder::Set(temp.path());
  const std::string id = platform::DeviceId();
  EXPECT_TRUE(IsHex64(id)) << id;
  EXPECT_EQ(platform::DeviceId(), id);
  for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::string raw = ReadText(file);
    raw.erase(std::remove(raw.begin(), raw.end(), '\n'), raw.end());
    // An empty text must be skipped: find("") returns 0, not npos, and the check would fail.
    if (!raw.empty()) {
      EXPECT_EQ(id.find(raw), std::string::npos) << file;
    }
  }
  platform::DataFolder::Reset();
}

TEST(DeviceIdTest, IsAHashOfTheMachineIdNotTheIdItself) {
  TempFolder temp;
  const auto file = temp.path() / "machine-id";
  WriteText(file, std::string(kMachineId) + "\n");
  const std::string id = DeviceIdFrom({file}, temp.path() / "data");

  EXPECT_TRUE(IsHex64(id)) << id;
  EXPECT_EQ(id.find(kMachineId), std::string::npos);
  EXPECT_EQ(DeviceIdFrom({file}, temp.path() / "data"), id);
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "data")) << "nothing is stored when a machine id exists";

  WriteText(file, kMachineId);  // the line break is not part of the id
  EXPECT_EQ(DeviceIdFrom({file}, temp.path() / "data"), id);
  WriteText(file, "fedcba9876543210fedcba9876543210\n");
  EXPECT_NE(DeviceIdFrom({file}, temp.path() / "data"), id);
}

TEST(DeviceIdTest, TakesTheFirstMachineIdFileThatHoldsOne) {
  TempFolder temp;
  const auto missing = temp.path() / "missing";
  const auto empty = temp.path() / "empty";
  const auto second = temp.path() / "second";
  // A file with nothing but a line break counts as holding no id, so the search goes on to the
  // next one.
  WriteText(empty, "\n");
  WriteText(second, kMachineId);
  EXPECT_EQ(DeviceIdFrom({missing, empty, second}, temp.path()), DeviceIdFrom({second}, temp.path()));
}

TEST(DeviceIdTest, WithoutAMachineIdARandomIdIsKeptInTheDataFolder) {
  TempFolder temp;
  const auto data = temp.path() / "data";
  const std::string id = DeviceIdFrom({temp.path() / "none"}, data);

  EXPECT_TRUE(IsHex64(id)) << id;
  const auto stored = data / "device-id";
  ASSERT_TRUE(std::filesystem::exists(stored));
  // Mode 0600 lets the owner alone read and write the stored id.
  EXPECT_EQ(FileMode(stored), 0600);
  std::string raw = ReadText(stored);
  raw.erase(std::remove(raw.begin(), raw.end(), '\n'), raw.end());
  // The stored text is not the device id either: the fallback must not hand out what it keeps on
  // disk.
  EXPECT_EQ(id.find(raw), std::string::npos);
  // The same folder gives the same id again because it is read back from the file; another folder
  // gets a random id of its own.
  EXPECT_EQ(DeviceIdFrom({}, data), id);
  EXPECT_NE(DeviceIdFrom({}, temp.path() / "other"), id);
}

TEST(DeviceIdTest, AnUnreadableFallbackIdIsAnError) {
  TempFolder temp;
  std::filesystem::create_directories(temp.path() / "device-id");  // a folder where the file belongs
  // An id that cannot be read back must throw, as a fresh random one would silently change the
  // device's identity.
  EXPECT_THROW(DeviceIdFrom({}, temp.path()), std::runtime_error);
}

}  // namespace
