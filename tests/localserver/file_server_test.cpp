// The file server: upload and the "//" download path, refused names, and that nothing is written
// outside the backup folder.
#include <gtest/gtest.h>

#include "server_fixture.h"
#include "support/file_text.h"

namespace localserver::testing {
namespace {

namespace fs = std::filesystem;

class FileServerTest : public ServerTest {
 protected:
  httplib::Result Upload(const std::string& name, const std::string& fileName, const std::string& bytes) {
    httplib::Client files("127.0.0.1", server->filePort());
    return files.Post("/Home/FileUpload", httplib::MultipartFormDataItems{{name, bytes, fileName, "application/octet-stream"}});
  }
  httplib::Result Download(const std::string& path) {
    httplib::Client files("127.0.0.1", server->filePort());
    return files.Get(path.c_str());
  }
  // Every regular file under the test's folder except the store's own, relative to the data folder.
  std::vector<std::string> StoredFiles() {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder.path()))
      if (e.is_regular_file() && e.path().filename().string().rfind("localserver.db", 0) != 0)
        out.push_back(fs::relative(e.path(), dataDir()).string());
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(FileServerTest, UploadedArchiveComesBackFromTheDoubleSlashPath) {
  const std::string bytes("PK\x03\x04 archive bytes \x00\xff", 22);
  const auto up = Upload("001_12345.zip", "001_12345.zip", bytes);
  ASSERT_TRUE(up);
  EXPECT_EQ(up->status, 200);
  EXPECT_EQ(up->body, "OK");
  EXPECT_EQ(StoredFiles(), (std::vector<std::string>{"files/qev3/001/001_12345.zip"}));

  const auto down = Download("/src//qev3/001/001_12345.zip");
  ASSERT_TRUE(down);
  EXPECT_EQ(down->status, 200);
  EXPECT_EQ(down->body, bytes);
  EXPECT_EQ(Download("/src/qev3/001/001_12345.zip")->status, 404);

  // A new upload replaces the old archive.
  ASSERT_EQ(Upload("001_12345.zip", "001_12345.zip", "second")->status, 200);
  EXPECT_EQ(Download("/src//qev3/001/001_12345.zip")->body, "second");
}

TEST_F(FileServerTest, HostileUploadNamesAreRefused) {
  const struct {
    const char* name;
    const char* fileName;
  } cases[] = {
      {"../001_1.zip", "../001_1.zip"},
      {"001_1.zip/../../x", "001_1.zip/../../x"},
      {"a/b_1.zip", "a/b_1.zip"},
      {"001_1.zip.exe", "001_1.zip.exe"},
      {"001_abc.zip", "001_abc.zip"},
      {"_1.zip", "_1.zip"},
      {"001_.zip", "001_.zip"},
      {"001-1.zip", "001-1.zip"},
      {"..\\001_1.zip", "..\\001_1.zip"},
      {"001_1.zip", "002_1.zip"},  // the two names differ
      {"001_1.zip", "../001_1.zip"},
  };
  for (const auto& c : cases) {
    const auto r = Upload(c.name, c.fileName, "bytes");
    ASSERT_TRUE(r) << c.name;
    EXPECT_EQ(r->status, 400) << c.name << " / " << c.fileName;
  }
  EXPECT_TRUE(StoredFiles().empty()) << "nothing inside the data folder, nor beside it";
}

TEST_F(FileServerTest, DownloadNamesAreCheckedAndAbsentArchivesAre404) {
  ASSERT_EQ(Upload("001_5.zip", "001_5.zip", "five")->status, 200);
  EXPECT_EQ(Download("/src//qev3/002/001_5.zip")->status, 400) << "the folder must be the name's area";
  EXPECT_EQ(Download("/src//qev3/001/001_5.zip.bak")->status, 400);
  EXPECT_EQ(Download("/src//qev3/001/..%2F..%2Flocalserver.db")->status, 404) << "does not match the route";
  EXPECT_EQ(Download("/src//qev3/001/001_6.zip")->status, 404);
  EXPECT_EQ(Download("/Home/FileUpload")->status, 404);
}

TEST_F(FileServerTest, AnUploadThatIsNotOneArchivePartIsRefused) {
  httplib::Client files("127.0.0.1", server->filePort());
  EXPECT_EQ(files.Post("/Home/FileUpload", "raw", "application/octet-stream")->status, 400);
  httplib::MultipartFormDataItems two = {{"001_1.zip", "a", "001_1.zip", "application/octet-stream"},
                                         {"001_2.zip", "b", "001_2.zip", "application/octet-stream"}};
  EXPECT_EQ(files.Post("/Home/FileUpload", two)->status, 400);
  EXPECT_TRUE(StoredFiles().empty());
}

}  // namespace
}  // namespace localserver::testing
