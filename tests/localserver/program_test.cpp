// The localserver program: it reads the game's settings, listens, answers, and stops cleanly on
// SIGTERM and SIGINT; a bad command line or a taken port ends it with a message.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>


#include "platform/settings.h"
#include "support/temp_folder.h"
#include "test_client.h"

namespace localserver::testing {
namespace {

// Runs the real executable as a child process and captures its standard error through a pipe, so
// the tests see exit codes and log lines as a user would. The constructor forks and starts the
// program; WaitForNumberAfter, Signal and Wait then gather output into one text that keeps
// growing, so a later search also finds earlier lines. ProgramTest writes the settings file before
// any launch, which tells the tests the key the program will use. A test waits for the port line
// before it connects or signals, since only then is the server known to listen.
class Program {
 public:
  explicit Program(std::vector<std::string> args) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], STDERR_FILENO);
      close(fds[0]);
      close(fds[1]);
      // argv points into exe and args, which must both stay alive until execv replaces the
      // process; the null pointer ends the list.
      std::vector<char*> argv;
      std::string exe = LOCALSERVER_EXE;
      argv.push_back(exe.data());
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(exe.c_str(), argv.data());
      // Reached only when execv fails. _exit skips the exit handlers and stream buffers the fork
      // copied from the test process, and 127 then shows up as the result of Wait.
      _exit(127);
    }
    // The parent must give up its write end, or the pipe would never report its end and the last
    // read loop in Wait would block for good.
    close(fds[1]);
    out_ = fds[0];
  }
  ~Program() {
    // Once Wait has reaped the child its pid may belong to another process, so it is not signalled
    // again.
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(out_);
  }

  // Reads standard error until it holds `prefix` followed by a number and a comma (30 s at
  // most); the number, or -1.
  int WaitForNumberAfter(const std::string& prefix) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
      const auto at = text_.find(prefix);
      if (at != std::string::npos) {
        const auto end = text_.find(',', at + prefix.size());
        if (end != std::string::npos) return std::stoi(text_.substr(at + prefix.size(), end - at - prefix.size()));
      }
      if (std::chrono::steady_clock::now() > deadline) return -1;
      pollfd p{out_, POLLIN, 0};
      if (poll(&p, 1, 1000) <= 0) continue;
      char buf[4096];
      const ssize_t n = read(out_, buf, sizeof buf);
      if (n <= 0) return -1;
      text_.append(buf, static_cast<std::size_t>(n));
    }
  }
  int Signal(int sig) {
    kill(pid_, sig);
    return Wait();
  }
  // Waits for the program to end (killing it after 30 s) and reads the rest of its output.
  int Wait() {
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "the program did not end";
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        break;
      }
      // Reading while waiting keeps the pipe from filling up; a child blocked on a full pipe would
      // never end.
      pollfd p{out_, POLLIN, 0};
      if (poll(&p, 1, 50) > 0) {
        char buf[4096];
        const ssize_t n = read(out_, buf, sizeof buf);
        if (n > 0) text_.append(buf, static_cast<std::size_t>(n));
      }
    }
    exited_ = true;
    char buf[4096];
    ssize_t n;
    while ((n = read(out_, buf, sizeof buf)) > 0) text_.append(buf, static_cast<std::size_t>(n));
    // A child killed by a signal gives 128 plus its number, so SIGKILL (9) gives 137 and cannot
    // pass for a clean 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  const std::string& output() const { return text_; }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  bool exited_ = false;
  std::string text_;
};

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { settings = platform::LoadOrCreateSettings(settingsFile); }
  std::vector<std::string> Args() {
    return {"--settings", settingsFile.string(), "--data-dir", (folder.path() / "data").string(),
            "--api-port", "0", "--file-port", "0"};
  }
  test_support::TempFolder folder{"localserver-program"};
  // Built from folder, so it has to be declared after it.
  std::filesystem::path settingsFile = folder.path() / "settings.json";
  platform::Settings settings;
};

TEST_F(ProgramTest, ServesWithTheSettingsKeyAndStopsCleanlyOnEitherSignal) {
  for (int sig : {SIGTERM, SIGINT}) {
    Program p(Args());
    const int port = p.WaitForNumberAfter("game server on http://127.0.0.1:");
    ASSERT_GT(port, 0) << p.output();
    {
      // The inner block closes the client's connection before the signal is sent.
      TestClient client(port, settings.cipherKey);
      const Reply r = client.Call("/Qev/GetPKMsg", {});
      EXPECT_EQ(r.status, 200);
      ASSERT_TRUE(r.answer);
      EXPECT_EQ((*r.answer)["isSuccess"], true);
    }
    EXPECT_EQ(p.Signal(sig), 0) << p.output();
    EXPECT_NE(p.output().find("api POST /Qev/GetPKMsg - 200"), std::string::npos) << p.output();
    EXPECT_NE(p.output().find("stopped"), std::string::npos) << p.output();
    EXPECT_EQ(p.output().find(settings.cipherKey), std::string::npos);
  }
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "data" / "localserver.db"));
}

TEST_F(ProgramTest, RefusesABadCommandLineAndATakenPort) {
  Program bad({"--api-port", "http"});
  EXPECT_EQ(bad.Wait(), 2);
  EXPECT_NE(bad.output().find("usage: localserver"), std::string::npos);

  Program first(Args());
  const int port = first.WaitForNumberAfter("game server on http://127.0.0.1:");
  ASSERT_GT(port, 0) << first.output();
  std::vector<std::string> args = Args();
  // The settings file stays the same and the data folder is a new one, so the taken port is what
  // stops the second program.
  args[1] = settingsFile.string();
  args[3] = (folder.path() / "other").string();
  args[5] = std::to_string(port);
  Program second(args);
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_NE(second.output().find("cannot listen"), std::string::npos) << second.output();
  EXPECT_EQ(first.Signal(SIGTERM), 0);
}

}  // namespace
}  // namespace localserver::testing
