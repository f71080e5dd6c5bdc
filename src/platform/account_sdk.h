// The game platform's account SDK as this desktop build has it: a bootstrap, a play-time check
// ("anti-addiction") answering with a result code, and the account module with the current user and
// a login. There is no platform service behind it: a local stand-in decides the answers (by default
// play is allowed and the player is logged in); tests script every answer. Answers arrive on the
// frame loop, never inside the call that asked.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct SdkBootstrap {
  std::string clientId;
  std::string clientToken;
  std::string serverUrl;
  std::string region = "China";
  bool analytics = false;
  std::string channel = "gameChannel";
  std::string gameVersion = "gameVersion";
  bool collectAdvertiserId = true;
};

struct AntiAddictionConfig {
  bool useLogin = true;
  bool showSwitchAccount = false;
  std::string gameId;
};

struct SdkUser {
  std::string objectId;
  std::string nickname;
  std::string avatar;
};

// The SDK's own failure, with its code and message.
struct SdkError {
  int code = 0;
  std::string message;
};

using AntiAddictionCallback = std::function<void(int code, const std::string& message)>;
// Exactly one of the two is set.
using UserCallback = std::function<void(const std::optional<SdkUser>& user, const std::optional<SdkError>& error)>;

class AccountSdk {
 public:
  static void Init(const SdkBootstrap& bootstrap);
  static void InitAntiAddiction(const AntiAddictionConfig& config, AntiAddictionCallback callback);
  // The result code reaches the callback on a later frame.
  static void StartAntiAddiction(const std::string& userId);
  // Stops the check; a result still on its way is dropped.
  static void ExitAntiAddiction();
  // Whether someone is logged in (the user, or no user and no error).
  static void GetCurrentUser(UserCallback done);
  static void Login(UserCallback done);

  // What the stand-in answers. Tests set it; Engine::Reset restores it.
  struct Script {
    int antiAddictionCode = 500;
    std::string antiAddictionMessage = "可以进入游戏";
    // Frames from a request to its answer (at least 1).
    int answerFrames = 1;
    std::optional<SdkUser> currentUser = SdkUser{"local-player", "本机玩家", ""};
    std::optional<SdkError> currentUserError;
    SdkUser loginUser{"local-player", "本机玩家", ""};
    std::optional<SdkError> loginError;
  };
  static Script& script();

  // What the game asked for, for tests.
  static bool initialised();
  static const SdkBootstrap& bootstrap();
  static const AntiAddictionConfig& antiAddictionConfig();
  static const std::vector<std::string>& checksStarted();
  static int exits();
};

}  // namespace platform
