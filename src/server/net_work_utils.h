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
#include "state/records_item.h"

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

  // Total time-out of every envelope call and of the archive upload (tests shorten it).
  static inline std::chrono::milliseconds timeout{10000};
  // Total limit of the archive download: long, so that a large archive on a slow line arrives, but
  // finite, so that a stalled download ends in the failure notice instead of a busy overlay for ever.
  static inline std::chrono::milliseconds downloadTimeout{60000};

  // Calls into the rest of the game; empty, each does nothing.
  // Loading.OnError of the main scene's loading label, installed by the label.
  static inline std::function<void(const std::string&)> loadingOnError;
  // PubData.ParseRawByDay: grants the daily notice's currency list (tests replace it).
  static std::function<void(const AnswerArray&)> parseRawByDay;
  // PubData.UnLineRaw: the time away, the offline-reward panel and the free-chest re-base (tests
  // replace it).
  static std::function<void()> unLineRaw;
  // Shop.SetFreeChest1..3 (by shop position): the chest shop stocks the emptied free place. The
  // chest shop installs it.
  static inline std::function<void(int point)> setFreeChestHook;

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

  // The summary upload, the archive upload, the archive download and the restore report.
  void UploadRoles(const state::Form& dic);
  // Posts the archive at `pah` as the multipart file `fileName`.
  void UploadSave(const std::string& pah, const std::string& fileName);
  // Fetches account `userID`'s archive into `fileName`, puts it in place of the save (SysPanel
  // ExpZip), tells the player and reports the restore, whose end quits the game. An id that is not
  // all digits is refused before anything is sent.
  void DownLoadSave(const std::string& fileName, const std::string& userID);
  // Quits the game once the report has ended, whatever became of it.
  void UpdateLoadDone(const state::Form& dic);

  // The reward calls. The sign-in, the codes, the free chest (per shop position) and the rename
  // send nothing while the same request is still on its way.
  void GetRewardWeek(const state::Form& dic);
  void GetRawByNo(const state::Form& dic);
  void GetCodeRaw(const state::Form& dic);
  // `chest` is the tapped tile's chest; the tile's object goes once the chest is opened.
  void FreeChest(const state::Form& dic, engine::Ref<engine::GameObject> tile, std::shared_ptr<state::ChestEntity> chest);
  void OpenFreeChest(engine::Ref<engine::GameObject> fc, const std::shared_ptr<state::ChestEntity>& chest);
  void GetAfm002(const state::Form& dic);
  // `charge` takes the rename's cost; it runs only when the server accepts the name.
  void ReName(const state::Form& dic, std::function<void()> charge = {});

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
  // A sequence of this call (with the form value `value` of `key`, when a key is given) is on its way.
  bool InFlight(const CallSpec& call, const std::string& key = "", const std::string& value = "") const;

  void Awake() override;
  // The busy overlay stays up on every frame while an archive download waits.
  void Update() override;
  void OnDestroy() override;

 private:
  friend class RequestSequence;
  void Start(std::shared_ptr<RequestSequence> sequence);
  void Ended(const RequestSequence* sequence);
  std::shared_ptr<RequestSequence> NewSequence(const CallSpec& call, state::Form dic);
  // True (logged) when the call is already on its way, so a second tap sends nothing.
  bool Refused(const CallSpec& call, const std::string& key = "", const std::string& value = "") const;

  std::vector<std::shared_ptr<RequestSequence>> sequences_;
};

// Makes the client's object "NetWorkUtils" (a root kept across scene loads when it becomes the
// client) with its busy overlay "loadPanel", drawn above the screens and below the pop-up windows.
NetWorkUtils* BuildNetWorkUtils();

}  // namespace server
