// The table of the twenty server calls: path, busy overlay, and how a network failure and a refusal
// ("isSuccess" false) are met. A call's starter hands its row to NetWorkUtils::Send.
#pragma once

#include "state/content.h"

namespace server {

// What the player sees when a call fails on the network or with an HTTP error status.
enum class NetworkFailure {
  LoggedOnly,        // the transport's error text goes to the log, nothing is shown
  NetworkException,  // notice "网络预警" / "连接到服务器异常 , 请检查您的网络是否正常!"
  NoConnection,      // notice "网络预警" / "无法连接到服务器 , 请检查您的网络是否正常!"
  ServerFailure,     // notice "警告" / "连接服务器失败 , 请联系管理员!"
  CloseGame,         // the daily notice's close-game notice: the run ends
  UploadToast,       // toast "自动存档失败!原因:" + the transport's error text
  DownloadNotice,    // notice "警告" / "读取文档失败 , 请联系管理员!"
};

// What happens when the answer says "isSuccess" false.
enum class Refusal {
  NotTested,      // the answer is deciphered and handed on unread
  Nothing,        // nothing is applied or shown
  AnswerMessage,  // notice "警告" with the answer's "message"
  FixedNotice,    // notice "警告" with the row's text
  NoEnvelope,     // file server: a plain-text answer or a download, no "isSuccess"
};

struct CallSpec {
  const char* starter;  // the NetWorkUtils method, also the prefix of its log lines
  const char* path;     // appended to the base address
  bool fileServer;      // the file server's base address instead of the game server's
  bool overlay;         // the starter shows the busy overlay
  NetworkFailure onFailure;
  Refusal onRefusal;
  const char* refusalText;  // for FixedNotice
  bool logsAnswer;          // the deciphered answer is written to the log
};

namespace calls {

using state::Content;
using NF = NetworkFailure;
using RF = Refusal;

inline constexpr CallSpec Register{"Register", Content::REGISTER_URL, false, true, NF::LoggedOnly, RF::NotTested, "", true};
inline constexpr CallSpec NewNotice{"NewNotice", Content::NEW_NOTICE, false, true, NF::CloseGame, RF::Nothing, "", true};
inline constexpr CallSpec UploadRoles{"UploadRoles", Content::UPLOAD_USER_SAVE, false, false, NF::NetworkException, RF::AnswerMessage, "", true};
inline constexpr CallSpec UploadSave{"UploadSave", Content::UPLOAD_FILE_SAVE, true, false, NF::UploadToast, RF::NoEnvelope, "", true};
// The download shows the overlay on every frame while it waits, not from its starter.
inline constexpr CallSpec DownLoadSave{"DownLoadSave", Content::UPLOAD_USER_DOWN, true, false, NF::DownloadNotice, RF::NoEnvelope, "", false};
inline constexpr CallSpec UpdateLoadDone{"UpdateLoadDone", Content::UPLOAD_DONE_URL, false, false, NF::LoggedOnly, RF::NotTested, "", true};
inline constexpr CallSpec GetRewardWeek{"GetRewardWeek", Content::REWARD_WEEK, false, false, NF::NetworkException, RF::FixedNotice, "签到失败,请联系管理员处理!", true};
inline constexpr CallSpec GetRawByNo{"GetRawByNo", Content::RAW_BYNO, false, true, NF::NetworkException, RF::AnswerMessage, "", true};
inline constexpr CallSpec GetCodeRaw{"GetCodeRaw", Content::GET_RAW_CODE, false, false, NF::ServerFailure, RF::AnswerMessage, "", true};
inline constexpr CallSpec FreeChest{"FreeChest", Content::FREE_CHEST, false, false, NF::ServerFailure, RF::AnswerMessage, "", false};
inline constexpr CallSpec GetAfm002{"GetAfm002", Content::GET_AFM002, false, true, NF::ServerFailure, RF::AnswerMessage, "", true};
// A rename that fails on the network costs nothing, and the player is told it did not go through.
inline constexpr CallSpec ReName{"ReName", Content::USER_RENAME, false, true, NF::NetworkException, RF::FixedNotice, "修改昵称失败,请联系管理员处理!", false};
inline constexpr CallSpec GetPKMsg{"GetPKMsg", Content::PK_MSG, false, true, NF::NetworkException, RF::FixedNotice, "获取PK信息失败,请联系管理员处理!", true};
inline constexpr CallSpec GetMyPKRank{"GetMyPKRank", Content::RANK_MYPK, false, true, NF::NoConnection, RF::FixedNotice, "获取竞技排名失败,请联系管理员处理!", true};
inline constexpr CallSpec GetPKRankUsers{"GetPKRankUsers", Content::RANK_PKUSERS, false, true, NF::LoggedOnly, RF::FixedNotice, "获取竞技玩家失败,请联系管理员处理!", false};
inline constexpr CallSpec GetPKUserRoles{"GetPKUserRoles", Content::PK_USER_ROLES, false, true, NF::LoggedOnly, RF::FixedNotice, "获取竞技玩家数据失败,请联系管理员处理!", true};
inline constexpr CallSpec UploadPKMsg{"UploadPKMsg", Content::UPLOAD_PK_MSG, false, true, NF::LoggedOnly, RF::FixedNotice, "上传PK信息失败,请联系管理员处理!", true};
inline constexpr CallSpec GetPKRank{"GetPKRank", Content::RANK_PK, false, true, NF::NoConnection, RF::FixedNotice, "获取竞技排名失败,请联系管理员处理!", true};
inline constexpr CallSpec GetSkyRank{"GetSkyRank", Content::RANK_SKY, false, true, NF::NoConnection, RF::FixedNotice, "获取天梯排行失败,请联系管理员处理!", true};
inline constexpr CallSpec GetPKRankRaw{"GetPKRankRaw", Content::GET_PKRANK_RAW, false, true, NF::NetworkException, RF::AnswerMessage, "", true};

inline constexpr const CallSpec* kAll[] = {
    &Register,  &NewNotice,   &UploadRoles, &UploadSave,     &DownLoadSave,   &UpdateLoadDone, &GetRewardWeek,
    &GetRawByNo, &GetCodeRaw, &FreeChest,   &GetAfm002,      &ReName,         &GetPKMsg,       &GetMyPKRank,
    &GetPKRankUsers, &GetPKUserRoles, &UploadPKMsg, &GetPKRank, &GetSkyRank, &GetPKRankRaw,
};

}  // namespace calls
}  // namespace server
