#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/core/events/EventManager.h"

class RoleBase;
enum class BattleResult : int;
enum class EStepEndEventId : int;
enum class JudgeResult : int;

// The framework's events. Tables and templates hold these numbers, so none may change.
namespace Core::Event::EventId {

// Connection
inline constexpr EventKey<int, bool> OnNetConnect{0};  // heroId, testBool
inline constexpr EventKey<> OnNetConnectErr{1};
inline constexpr EventKey<> OnNetDisConnect{2};
inline constexpr EventKey<> OnNetworkStateChange{10};

// Game and audio
inline constexpr EventKey<> OnEnterGame{30};
inline constexpr EventKey<int, bool> AudioEnableChange{40};  // audioType, enable

// Downloads and updates
inline constexpr EventKey<> OnBeginDownloadResFiles{100};
inline constexpr EventKey<> OnResFileDownloaded{101};
inline constexpr EventKey<> OnResFileDownloading{102};
inline constexpr EventKey<> BundleAssetInitSuccess{103};
inline constexpr EventKey<> OnAppNeedUpdate{130};

// Task queue
inline constexpr EventKey<> OnTaskQueueOver{150};

// Calendar
inline constexpr EventKey<> TimeCrossDay{200};
inline constexpr EventKey<> GameOnDaily{201};
inline constexpr EventKey<> GameOnWeekly{202};
inline constexpr EventKey<> GameOnMonthly{203};

// Scenes
inline constexpr EventKey<> SceneChange{300};
inline constexpr EventKey<> SceneChangeReady{301};
inline constexpr EventKey<> SceneChangeFail{302};
inline constexpr EventKey<> SceneClosing{303};

// Features; the game announces them through MsgType::FuncOpen
inline constexpr EventKey<> FuncOpen{350};
inline constexpr EventKey<> FuncOpenWithId{351};

// Guide
inline constexpr EventKey<> GuideStart{600};
inline constexpr EventKey<> GuideStepChange{601};
inline constexpr EventKey<int> GuideEnd{605};         // guideId
inline constexpr EventKey<int> GuideMessageEnd{606};  // msgId

// Story
inline constexpr EventKey<> StoryStart{620};
inline constexpr EventKey<> StoryStepChange{621};
inline constexpr EventKey<> StoryEnd{626};
inline constexpr EventKey<EStepEndEventId> StoryStepEnd{627};            // storyEndId
inline constexpr EventKey<engine::Ref<RoleBase>> StoryRoleMoveEnd{628};  // role

// Unlocks and activities
inline constexpr EventKey<> UnlockDataUpdate{710};
inline constexpr EventKey<> RefreshActivityBtn{720};

// Windows and platform login
inline constexpr EventKey<std::string> WindowOpen{1000};  // windowName
inline constexpr EventKey<> GuideOnWindowOpen{1001};
inline constexpr EventKey<std::string> WindowClose{1002};  // windowName
inline constexpr EventKey<> GuideOnWindowClose{1003};
inline constexpr EventKey<> SDKInitCMP{1004};
inline constexpr EventKey<> SDKInitFail{1005};
inline constexpr EventKey<> LoginCMP{1006};
inline constexpr EventKey<> LoginFail{1007};
inline constexpr EventKey<> LogoutCMP{1008};

// Mail
inline constexpr EventKey<> DeletaReadMail{1050};
inline constexpr EventKey<int> DeleteMail{1051};  // mailId
inline constexpr EventKey<> AcceptAllMail{1052};
inline constexpr EventKey<> AcceptMail{1053};
inline constexpr EventKey<> GetNewMail{1054};

// Battle banner
inline constexpr EventKey<> ShowBattleVsInfo{1075};
inline constexpr EventKey<> HideBattleVsInfo{1076};

// Tasks
inline constexpr EventKey<> MainTaskUpdate{3501};
inline constexpr EventKey<> MainTaskFinish{3502};
inline constexpr EventKey<> MainTaskObtain{3503};
inline constexpr EventKey<> BranchTaskUpdate{3511};
inline constexpr EventKey<> BranchTaskFinish{3512};
inline constexpr EventKey<> BranchTaskObtain{3513};
inline constexpr EventKey<> MapTaskUpdate{3521};
inline constexpr EventKey<> MapTaskFinish{3522};
inline constexpr EventKey<> MapTaskObtain{3533};

// Cooking battle
inline constexpr EventKey<> BattleSelectRole{3601};
inline constexpr EventKey<int, BattleResult, engine::Vec3> RoleBattleResult{3602};  // entityId, result, position
inline constexpr EventKey<int, JudgeResult, engine::Vec3> BattleJudgeResult{3603};  // entityId, result, position
inline constexpr EventKey<int, bool, bool, bool> BattleBill{3604};               // number, isShowResult, isRight, isOur
inline constexpr EventKey<engine::Vec3, bool> BattleBillUpdatePos{3605};         // screenPos, isOur
inline constexpr EventKey<float, float> BattleRoundScoreChange{3606};            // ownScore, enemyScore
inline constexpr EventKey<engine::Vec3, bool, int> BattleRoleScoreChange{3607};  // screenPos, isOur, number

// A guide step that waits for signal n ends when the id kGuideSignalBase + n is sent.
inline constexpr int kGuideSignalBase = 30000;
inline constexpr EventKey<> StoryMoveSignal{kGuideSignalBase + 1};
inline constexpr EventKey<> StoryDialogueSignal{kGuideSignalBase + 5};
inline constexpr EventKey<> MarketMatchSignal{kGuideSignalBase + 6};

}  // namespace Core::Event::EventId
