// The HTTP client against a loopback server: what it sends, when and in which order completions come
// back, and each way a request fails.
#include "platform/http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "support/loopback_server.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using test_support::LoopbackServer;
using test_support::RunFramesUntil;

// Sends real requests to a server on the loopback address and checks the completions that come
// back while engine frames run. A test sets up the server's answers, starts a request, then steps
// frames until its callback has recorded a result, since completions are delivered in frames and
// not inside the call that starts the request. The callbacks write into the fixture, and resetting
// the engine before and after each test drops requests in flight, so none is left to call into a
// fixture that is gone.
class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Engine::Reset(); }
  void TearDown() override { engine::Engine::Reset(); }

  // Starts a POST whose completion is recorded under `name`.
  HttpRequestId PostNamed(const std::string& path, const std::string& name, HttpTimeout timeout = 10s) {
    // The name is copied into the callback, because the parameter is gone by the time the request
    // ends.
    return Http::Post(server.url() + path, "body", {}, timeout, [this, name](const HttpResponse& r) {
      order.push_back(name);
      last = r;
      frames.push_back(engine::Time::frameCount());
    });
  }

  LoopbackServer server;
  std::vector<std::string> order;
  // Holds the frame in which each recorded completion ran.
  std::vector<int64_t> frames;
  // Empty until a completion has run, which is what the waiting loops test for.
  std::optional<HttpResponse> last;
};

TEST_F(HttpTest, PostSendsTheBodyAsItStandsWithTheGivenHeader) {
  server.Answer("/Qev/Echo", 200, "answer");
  // The characters +, / and = would be changed by form encoding, so they show that the body goes
  // out untouched.
  const std::string body = "U2FsdGVk+/==";
  Http::Post(server.url() + "/Qev/Echo", body, {{"Content-Type", "application/json;charset=utf-8"}}, 10s,
             [this](const HttpResponse& r) { last = r; });
  ASSERT_TRUE(RunFramesUntil([this] { return last.has_value(); }));
  EXPECT_FALSE(last->failed()) << last->error;
  EXPECT_EQ(last->status, 200);
  EXPECT_EQ(last->body, "answer");
  const auto got = server.received();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].method, "POST");
  EXPECT_EQ(got[0].body, body);
  EXPECT_EQ(got[0].Header("Content-Type"), "application/json;charset=utf-8");
  EXPECT_EQ(got[0].Header("Expect"), "") << "the body goes at once, without a confirmation round";
}

TEST_F(HttpTest, MultipartUploadCarriesTheFilePartNamedAsGiven) {
  server.Answer("/Home/FileUpload", 200, "OK");
  // The length is given because the bytes contain a zero, at which a plain C string would end
  // after four.
  const std::string bytes("PK\x03\x04\0\x01zip", 9);
  Http::PostMultipart(server.url() + "/Home/FileUpload", {"001_42.zip", "001_42.zip", bytes}, 10s,
                      [this](const HttpResponse& r) { last = r; });
  ASSERT_TRUE(RunFramesUntil([this] { return last.has_value(); }));
  EXPECT_EQ(last->body, "OK");
  const auto got = server.received();
  ASSERT_EQ(got.size(), 1u);
  // The files are looked up by the part's field name, while the file name is a separate value
  // checked below. Here both are the same.
  ASSERT_EQ(got[0].files.count("001_42.zip"), 1u);
  const auto& part = got[0].files.find("001_42.zip")->second;
  EXPECT_EQ(part.filename, "001_42.zip");
  EXPECT_EQ(part.content, bytes);
}

TEST_F(HttpTest, GetDownloadsBinaryBytesWhole) {
  std::string bytes;
  // The values run from 0 to 250, so zero bytes and bytes above 127 are included. As 251 is no
  // divisor of the usual block sizes, a lost or swapped block would break the pattern.
  for (int i = 0; i < 70000; ++i) bytes.push_back(static_cast<char>(i % 251));
  server.Answer("/src//qev3/001/001_42.zip", 200, bytes, "application/zip");
  // A timeout of 0ms must not end the request at once: the whole download has to arrive.
  Http::Get(server.url() + "/src//qev3/001/001_42.zip", 0ms, [this](const HttpResponse& r) { last = r; });
  ASSERT_TRUE(RunFramesUntil([this] { return last.has_value(); }));
  EXPECT_FALSE(last->failed()) << last->error;
  EXPECT_EQ(last->body, bytes);
  // The double slash must reach the server as written, not folded into one.
  EXPECT_EQ(server.received().at(0).path, "/src//qev3/001/001_42.zip");
}

TEST_F(HttpTest, CompletionsComeInTheOrderTheRequestsEnded) {
  // The gate holds back the first request's answer until the second has completed, so the order is
  // forced and does not hang on timing.
  auto gate = server.NewGate();
  server.AnswerAfter("/slow", gate, 200, "slow");
  server.Answer("/fast", 200, "fast");
  PostNamed("/slow", "slow");
  PostNamed("/fast", "fast");
  ASSERT_TRUE(RunFramesUntil([this] { return order.size() == 1; }));
  EXPECT_EQ(order, std::vector<std::string>{"fast"});
  gate->Open();
  ASSERT_TRUE(RunFramesUntil([this] { return order.size() == 2; }));
  EXPECT_EQ(order, (std::vector<std::string>{"fast", "slow"}));
}

TEST_F(HttpTest, CompletionNeverRunsInsideTheStarterNorInItsFrame) {
  // A request refused before any byte is sent ends in the very first poll.
  const int64_t startFrame = engine::Time::frameCount();
  const HttpRequestId id = Http::Post("ftp://127.0.0.1/x", "", {}, 10s, [this](const HttpResponse& r) {
    last = r;
    frames.push_back(engine::Time::frameCount());
  });
  EXPECT_FALSE(last.has_value());
  for (int i = 0; i < 5; ++i) Http::Poll();  // the same frame, polled again and again
  EXPECT_FALSE(last.has_value());
  // A request counts as pending until its completion has been delivered, even if the transfer has
  // already failed.
  EXPECT_TRUE(Http::Pending(id));
  // Moves on to the next frame, the earliest in which the completion may run.
  engine::Engine::Get().Step();
  ASSERT_TRUE(last.has_value());
  EXPECT_TRUE(last->failed());
  EXPECT_EQ(last->status, 0);
  EXPECT_EQ(frames.at(0), startFrame + 1);
  EXPECT_FALSE(Http::Pending(id));
}

TEST_F(HttpTest, SeveralRequestsInFlightAllComplete) {
  server.Answer("/a", 200, "a");
  for (int i = 0; i < 6; ++i) PostNamed("/a", "a" + std::to_string(i));
  // No frame has run yet, so all six still count, however quickly the server has answered.
  EXPECT_EQ(Http::PendingCount(), 6u);
  ASSERT_TRUE(RunFramesUntil([this] { return order.size() == 6; }));
  EXPECT_EQ(Http::PendingCount(), 0u);
}

TEST_F(HttpTest, FailuresReportStatusAndTransportText) {
  // One way to fail. An empty errorPart accepts whatever text the transport gives, as find("")
  // returns 0.
  struct Case {
    const char* name;
    std::function<void(LoopbackServer&)> serve;
    long status;
    const char* errorPart;
  };
  // The dropped connection has status 200 because the header arrived before the break, and it must
  // still count as failed. A status of 200 alone therefore does not mean success.
  const Case cases[] = {
      {"server error", [](LoopbackServer& s) { s.Answer("/x", 500, "oops"); }, 500, "HTTP error 500"},
      {"bad request", [](LoopbackServer& s) { s.Answer("/x", 400, ""); }, 400, "HTTP error 400"},
      {"unknown path", [](LoopbackServer&) {}, 404, "HTTP error 404"},
      {"dropped connection", [](LoopbackServer& s) { s.DropMidAnswer("/x"); }, 200, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new server for each case keeps the answer set for /x from reaching the next one.
    LoopbackServer local;
    c.serve(local);
    std::optional<HttpResponse> got;
    Http::Post(local.url() + "/x", "b", {}, 10s, [&got](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(RunFramesUntil([&got] { return got.has_value(); }));
    EXPECT_TRUE(got->failed());
    EXPECT_EQ(got->status, c.status);
    EXPECT_NE(got->error.find(c.errorPart), std::string::npos) << got->error;
  }
}

TEST_F(HttpTest, ConnectionRefusedIsATransportFailure) {
  std::string url;
  {
    // The server is destroyed at the end of this block, which leaves a well-formed address with
    // nobody listening on it.
    LoopbackServer gone;
    url = gone.url();
  }
  Http::Post(url + "/x", "b", {}, 10s, [this](const HttpResponse& r) { last = r; });
  ASSERT_TRUE(RunFramesUntil([this] { return last.has_value(); }));
  EXPECT_TRUE(last->failed());
  EXPECT_EQ(last->status, 0);
}

TEST_F(HttpTest, TotalTimeOutEndsARequestThatGetsNoAnswer) {
  auto gate = server.NewGate();
  server.AnswerAfter("/never", gate, 200, "late");
  const auto started = std::chrono::steady_clock::now();
  // The gate stays shut while the test waits, so the 200ms limit is what ends the request.
  PostNamed("/never", "never", 200ms);
  // The wait of 5s is longer than the 3s checked below, so a timeout that comes late is reported
  // as late and not as missing.
  ASSERT_TRUE(RunFramesUntil([this] { return last.has_value(); }, 5s));
  EXPECT_TRUE(last->failed());
  EXPECT_EQ(last->status, 0);
  // Leaving out the first letter matches both "Timeout" and "timeout".
  EXPECT_NE(last->error.find("imeout"), std::string::npos) << last->error;
  EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
}

TEST_F(HttpTest, CancelledRequestNeverCallsBack) {
  auto gate = server.NewGate();
  server.AnswerAfter("/held", gate, 200, "held");
  server.Answer("/other", 200, "other");
  const HttpRequestId held = PostNamed("/held", "held");
  PostNamed("/other", "other");
  // Cancelling takes effect at once, without a frame having to run.
  Http::Cancel(held);
  EXPECT_FALSE(Http::Pending(held));
  // Opening the gate after the cancel lets the held answer go out, so silence from it is due to
  // the cancel.
  gate->Open();
  ASSERT_TRUE(RunFramesUntil([this] { return !order.empty(); }));
  // The extra frames give a completion that was wrongly kept the chance to show up.
  engine::Engine::Get().RunFrames(3);
  EXPECT_EQ(order, std::vector<std::string>{"other"});
}

TEST_F(HttpTest, EngineResetDropsRequestsInFlight) {
  auto gate = server.NewGate();
  server.AnswerAfter("/held", gate, 200, "held");
  PostNamed("/held", "held");
  // The reset must clear the list of requests by itself, without calling their callbacks.
  engine::Engine::Reset();
  EXPECT_EQ(Http::PendingCount(), 0u);
  gate->Open();
  // Frames run on the engine after the reset, with the answer now released, and must deliver
  // nothing from before it.
  engine::Engine::Get().RunFrames(3);
  EXPECT_TRUE(order.empty());
}

}  // namespace
}  // namespace platform
