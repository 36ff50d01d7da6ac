/*
 * Gives names to the numbers under which Texts::Get and the toasts look up their messages, so that
 * calling code reads as words and each id is written down once. The constants are inline, so any
 * number of source files can include them without a clash at link time. Renaming one changes
 * nothing for the player, while changing its number picks another text.
 */
#pragma once

// The language ids of the launcher, the login and the ads.
namespace OnlineTexts {

inline constexpr int kOk = 700;
inline constexpr int kGotIt = 1107;
inline constexpr int kClaimForDiamonds = 2202;
inline constexpr int kNotEnoughDiamonds = 9008;
inline constexpr int kNoAdsLeft = 9010;
// ADMgr also falls back on this one when it has no usable record of the ad.
inline constexpr int kAdNotReady = 9011;
inline constexpr int kNotice = 9038;
inline constexpr int kKeepLocalSave = 9040;
inline constexpr int kUseServerSave = 9041;
inline constexpr int kSaveLevel = 9042;
inline constexpr int kOtherPlayersBackup = 9043;
inline constexpr int kDownloadRefused = 9044;
inline constexpr int kRestartAfterRestore = 9047;
inline constexpr int kSignUpFailed = 9048;
inline constexpr int kTryAgain = 9049;

inline constexpr int kCheckingVersion = 2010000;
inline constexpr int kSyncingTime = 2010001;
inline constexpr int kNoConnection = 2010002;
inline constexpr int kReconnect = 2010003;
inline constexpr int kOutdated = 2010004;
inline constexpr int kLater = 2010005;
inline constexpr int kUploadFailed = 2010006;
inline constexpr int kOpening = 2010007;
// Takes one argument, the whole seconds left, which HouseAdScreen::ShowTimeLeft fills in.
inline constexpr int kRewardIn = 2010030;
inline constexpr int kBackTomorrow = 2010040;
inline constexpr int kBackupFurtherAlong = 2010021;
inline constexpr int kUnfitAccountId = 2010041;
inline constexpr int kLocalProgressLost = 2010042;
inline constexpr int kUnreadableSave = 2010043;
inline constexpr int kStartOver = 2010044;
inline constexpr int kBackupLevelMismatch = 2010045;
inline constexpr int kDataDamaged = 2010046;
inline constexpr int kQuit = 2061012;

}  // namespace OnlineTexts
