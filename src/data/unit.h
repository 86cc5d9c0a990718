#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/date.h"

namespace jiaye {

enum class DifficultyMode { Easy, Normal, Hard };

// "Easy", "Normal" or "Hard".
std::string_view DifficultyName(DifficultyMode difficulty);

// The constants of the whole game, and its few pieces of global state.
namespace Unit {

// The version as the screens show it.
extern const std::string vision;

inline DifficultyMode nowDifficulty = DifficultyMode::Easy;

// The company chosen to enter the robot race through an advert.
inline std::string nowRobotSelect;

// What the game server answered to the login. No request is sent, so it stays empty.
inline std::string loginData;

// Day 1 of every game.
constexpr Date StartTime = std::chrono::year(1970) / 1 / 1;

constexpr int GameDay(Date date) { return DaysBetween(StartTime, date) + 1; }
constexpr Date DateOfGameDay(int day) { return AddDays(StartTime, day - 1); }

constexpr std::array<std::string_view, 10> NumUnit = {"〇", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

constexpr std::string_view difficultKey = "difficulty";
constexpr std::string_view BtnMusic = "audio/Click";
constexpr std::string_view bgMusic = "audio/bg";
constexpr std::string_view channel_id = "0";
constexpr std::string_view firstpackageAchieveID = "1402";

// How many days the time-back reaches.
constexpr int MaxBankDay = 30;

// The average level of the robot technologies that wins the game.
constexpr int GameEndLv = 50;

// The levels of hospital technology that choose among the obituaries.
constexpr int GameOver1 = 50;
constexpr int GameOver2 = 20;

// What the adverts give.
constexpr int64_t AwardMoney = 100;
constexpr int AwardHp = 20;
constexpr int AwardBackTime = 5;
constexpr int AwardHpLateDay = 1;
constexpr int AwardInvitation = 1;
constexpr int ad_SpeedTimes = 5;
constexpr int mednum = 1;

// Advert cooldowns, in game days.
constexpr int Cd_AwardHp = 6;
constexpr int CD_awardMoney = 7;
constexpr int Cd_timeBack = 4;
constexpr int Cd_Speed = 4;
constexpr int CD_awardFubao = 7;
constexpr int Cd_Revenue = 4;

// Advert slots.
constexpr std::string_view adwardIdMoney = "qelvo_1";
constexpr std::string_view adwardIdHP = "qelvo_2";
constexpr std::string_view adwardIdBack = "qelvo_3";
constexpr std::string_view adwardIdInvitation = "qelvo_4";
constexpr std::string_view adwardIdspeed = "qelvo_5";
constexpr std::string_view adwardIdlifeUP = "qelvo_6";
constexpr std::string_view adwardIdrobat = "qelvo_7";
constexpr std::string_view adwardIdFubao = "qelvo_8";
constexpr std::string_view adwardIdRevenue = "qelvo_9";

// Items: rows of "Auction".
constexpr std::string_view hpMed = "200";
constexpr std::string_view lifeUp = "200";
constexpr std::string_view littleHpMep = "201";
constexpr std::string_view invitation = "300";
constexpr std::string_view refeshBuild = "301";
constexpr std::string_view foodBuildCard = "401";
constexpr std::string_view costumeBuilCard = "402";
constexpr std::string_view electricBuilCard = "403";
constexpr std::string_view carBuilCard = "404";
constexpr std::string_view WarehouseCard = "405";
constexpr std::string_view stockcattleCard = "406";
constexpr std::string_view stockbearCard = "407";
constexpr std::string_view quantumBuilCard = "408";
constexpr std::string_view spaceflightBuilCard = "409";
constexpr std::string_view smartBuilCard = "410";
constexpr std::string_view dockBuilCard = "411";
constexpr std::string_view NiushiCard = "412";
constexpr std::string_view XiongshiCard = "413";
constexpr std::string_view angelmoney = "416";
constexpr std::string_view hpbox = "417";
constexpr std::string_view timeback = "418";
constexpr std::string_view indinvitation = "419";
constexpr std::string_view Treasurecard = "421";
constexpr std::string_view Revenue = "422";

}  // namespace Unit
}  // namespace jiaye
