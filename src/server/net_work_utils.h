// NetWorkUtils: the one client of the game server and the file server. Each server call has a starter
// method that builds the address, may show the busy overlay and starts one request sequence; the
// answer is applied on a later frame, in the order the requests end. Nothing is returned, queued or
// retried.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "server/answer_reader.h"
#include "server/calls.h"
#include "state/pub_forms.h"

namespace server {

class RequestSequence;

// What a call does with an answer that said "isSuccess" true.
using AnswerHandler = std::function<void(const AnswerObject& answer)>;
// What an unchecked call does with the deciphered answer text.
using TextHandler = std::function<void(const std::string& text)>;

class NetWorkUtils : public engine::Component {
 public:
  static inline NetWorkUtils* pd = nullptr;

  // The busy overlay: covers the screen and swallows input while shown.
  engine::Ref<engine::GameObject> loadPanel;

  // Total time-out of every envelope call (tests shorten it).
  static inline std::chrono::milliseconds timeout{10000};
  // Limit of the archive download; zero is none.
  static inline std::chrono::milliseconds downloadTimeout{0};

  // Calls into the rest of the game that do nothing until their owner installs them.
  // Loading.OnError of the main scene's loading label.
  static inline std::function<void(const std::string&)> loadingOnError;
  // PubData.ParseRawByDay: grants the daily notice's currency list.
  static inline std::function<void(const AnswerArray&)> parseRawByDay;
  // PubData.UnLineRaw: the time away, the offline-reward panel and the free-chest re-base.
  static inline std::function<void()> unLineRaw;

  // The statics above back to their start values (tests).
  static void ResetStatics();

  // ---- Starters ----
  void Register(const state::Form& dic);
  void NewNotice(const state::Form& dic);
  // The arena and the two leaderboards (arena_calls.cpp).
  void GetPKMsg(const state::Form& dic);
  void GetMyPKRank(const state::Form& dic);
  void GetPKRankUsers(const state::Form& dic);
  void GetPKUserRoles(const state::Form& dic);
  void UploadPKMsg(const state::Form& dic);
  void GetPKRank(const state::Form& dic);
  void GetSkyRank(const state::Form& dic);
  void GetPKRankRaw(const state::Form& dic);

  // Starts the call of `call`'s row: overlay, address, one new request sequence. `onSuccess` runs
  // when the answer says "isSuccess" true. For rows whose refusal is NotTested use SendUnchecked,
  // whose handler gets the deciphered text of any answer that arrives.
  void Send(const CallSpec& call, state::Form dic, AnswerHandler onSuccess);
  void SendUnchecked(const CallSpec& call, state::Form dic, TextHandler onAnswer);

  // ---- The busy overlay ----
  void ShowBusy();
  void HideBusy();
  bool busyShown() const;

  // Sequences started and not yet ended.
  std::size_t pendingCalls() const { return sequences_.size(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  friend class RequestSequence;
  void Start(std::shared_ptr<RequestSequence> sequence);
  void Ended(const RequestSequence* sequence);

  std::vector<std::shared_ptr<RequestSequence>> sequences_;
};

// Makes the client's object "NetWorkUtils" (a root kept across scene loads when it becomes the
// client) with its busy overlay "loadPanel", drawn above the screens and below the pop-up windows.
NetWorkUtils* BuildNetWorkUtils();

}  // namespace server
