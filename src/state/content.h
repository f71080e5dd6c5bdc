// Game-wide constants: versions, server call paths, timers, prices, level gates, class base values,
// and the values that are settings (server addresses, chat group, keys) read from platform::Settings.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/settings.h"

namespace state {

struct Content {
  // Texts are plain character arrays so that they are ready before any other static starts and still
  // join a std::string with +.
  static constexpr const char* VERSION = "V1.2";
  // SERVERS_URL () and SERVERS_FILESURL () come from the settings, below.
  static constexpr const char* REGISTER_URL = "/Qev/AddUser";
  // QQ_GROUP_KEY () comes from the settings, below.
  static constexpr const char* UPLOAD_USER_DOWN = "/src/";
  static constexpr const char* UPLOAD_DONE_URL = "/Qev/UpdateLoadDone";
  static constexpr const char* NEW_NOTICE = "/Qev/NewNotice";
  static constexpr const char* REWARD_WEEK = "/Qev/RewardWeek";
  static constexpr const char* UPLOAD_FILE_SAVE = "/Home/FileUpload";
  static constexpr const char* UPLOAD_USER_SAVE = "/Qev/SaveUser";
  static constexpr const char* VERSION_ = "BuildV1.6F";
  static constexpr const char* RANK_PK = "/Qev/GetPKRank";
  static constexpr const char* RANK_PKUSERS = "/Qev/GetSortRank10";
  static constexpr const char* GET_RAW_CODE = "/Qev/GetRawByCode";
  static constexpr const char* GET_AFM002 = "/Qev/GetAFM002";
  static constexpr const char* FREE_CHEST = "/Qev/FreeChest";
  static constexpr const char* GET_PKRANK_RAW = "/Qev/GetPKRankRaw";
  static constexpr const char* PK_USER_ROLES = "/Qev/GetRolesByUser";
  static constexpr const char* UPLOAD_PK_MSG = "/Qev/UploadPKMsg";
  static constexpr const char* PK_MSG = "/Qev/GetPKMsg";
  static constexpr const char* RAW_BYNO = "/Qev/GetRawByNo";
  static constexpr const char* RANK_MYPK = "/Qev/GetMyPKRank";
  static constexpr const char* RANK_SKY = "/Qev/GetSkyRank";
  static constexpr const char* USER_RENAME = "/Qev/ReName";
  static constexpr int32_t AUTO_SAVE_TIME = 1200;
  // QQ_GROUP () comes from the settings, below.
  static constexpr int32_t PK_RUN_TIME = 180;
  static constexpr int32_t SALE_BSHOP = 1000;
  static constexpr int32_t SALE_SHOP1 = 300;
  static constexpr int32_t SALE_SHOP2 = 80;
  static constexpr int32_t MODIFY_SALE = 100;
  static constexpr int32_t MODIFY_SALE1 = 458;
  static constexpr int32_t ATTACK_MAX_ATTR = 600;
  static constexpr int32_t UNLINE_TIME = 1;
  static constexpr int32_t PK_RANG_MAX = 5;
  static constexpr int32_t ROLE_MAX_PS = 1000;
  static constexpr int32_t ROLE_INIT_PS = 500;
  static constexpr int32_t ROLE_ATTACK_PS = 0;
  static constexpr int32_t ROLE_PS_NORM = 15;
  static constexpr int32_t UPLEVEL_TIME = 3;
  static constexpr int32_t NOTICE_TIME = 30;
  static constexpr int32_t ATTACKADD_TIME = 2;
  static constexpr int32_t GET_SKILL_TIME = 5;
  static constexpr int64_t ROLE_REST_GEM = 400000;
  static constexpr int64_t ROLE_REST_GLOD = 4000000;

  // Growth rate by growth band; the class tables use indexes 0 to 11.
  static constexpr std::array<float, 17> ROTES = {0.1f,   0.09f,  0.08f,  0.07f,  0.06f,  0.05f,
                                                  0.045f, 0.035f, 0.025f, 0.015f, 0.01f,  0.008f,
                                                  0.007f, 0.006f, 0.005f, 0.004f, 0.003f};

  // Level-1 values of each class, in the order ak, mak, bk, mbk, hp, speed, restHp, bob, mbob, miss,
  // hit, nobk, diffDamage, absorbHp, absorbMHp, nombk.
  static constexpr std::array<float, 16> TKXI = {50, 20, 70, 60, 595, 600, 30, 0, 0, 40, 45, 0, 0, 0, 0, 0};
  static constexpr std::array<float, 16> ZSXI = {140, 40, 50, 50, 500, 610, 15, 30, 0, 30, 50, 0, 0, 0, 0, 0};
  static constexpr std::array<float, 16> SSXI = {155, 40, 40, 20, 350, 620, 10, 30, 0, 30, 80, 0, 0, 0, 0, 0};
  static constexpr std::array<float, 16> FSXI = {30, 150, 40, 50, 350, 600, 10, 0, 50, 35, 80, 0, 0, 0, 0, 0};
  static constexpr std::array<float, 16> FZXI = {70, 80, 45, 50, 450, 605, 10, 0, 0, 30, 50, 0, 0, 0, 0, 0};
  static constexpr std::array<float, 16> SUSXI = {50, 100, 40, 60, 400, 610, 10, 0, 0, 30, 50, 0, 0, 0, 50, 0};

  static constexpr int32_t OFFLINE_TIME = 600;
  static constexpr int32_t RAW_ATTACK_COUNT = 20;
  static constexpr int32_t LIMIT_MAX_LEVEL = 20;
  static constexpr int32_t LIMIT_SKY_LEVEL = 20;
  static constexpr int32_t LIMIT_PK_LEVEL = 20;
  static constexpr int32_t MODIFY_MERGE_LEVEL = 10;
  static constexpr int32_t MODIFY_REST_LEVEL = 20;
  static constexpr int32_t MODIFY_UPLEVEL_LEVEL = 30;
  static constexpr int32_t MODIFY_POWER_LEVEL = 40;
  static constexpr int32_t MODIFY_REST2_LEVEL = 50;
  static constexpr int32_t MODIFY_OPEN_LEVEL = 60;

  // The values that are settings, not constants. Each is "" until ApplySettings has run (the game
  // applies the settings file at start-up, before the first scene); none is ever built in.
  static const std::string& SERVERS_URL() { return settings_.serverUrl; }
  static const std::string& SERVERS_FILESURL() { return settings_.fileServerUrl; }
  static const std::string& QQ_GROUP_KEY() { return settings_.chatGroupKey; }
  static const std::string& QQ_GROUP() { return settings_.chatGroupNumber; }
  // The other settings (cipher key, archive password, SDK and advert ids, chat link prefix).
  static const platform::Settings& settings() { return settings_; }

  static void ApplySettings(const platform::Settings& s) { settings_ = s; }
  // Back to the empty values (tests).
  static void ClearSettings() { settings_ = platform::Settings{}; }

 private:
  static inline platform::Settings settings_{};
};

}  // namespace state
