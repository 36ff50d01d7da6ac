#pragma once

#include <array>
#include <deque>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "play/Playthrough.h"

namespace play {

// What a player could tap at one moment: every widget that a finger would reach, frontmost first, with the panel that
// it belongs to ("" for the world's bubbles and the home screen).
struct Sight {
  struct Spot {
    engine::Ref<engine::Node> node;
    engine::Vec2 point;
    engine::Rect rect;
    std::string panel;
  };
  std::vector<Spot> spots;
  // The frontmost panel other than the home screen and the bubbles; "" when there is none.
  std::string panel;

  static Sight Look();
  // The frontmost spot whose path ends in `name`, within `panel` unless that is empty.
  const Spot* Find(std::string_view name, std::string_view panel = {}) const;
};

// A line-up of a street battle: a staff id a seat, in the seats' order (two a round, the rounds in their styles'
// order), 0 for an empty seat.
using LineUp = std::array<int, 6>;
// A staff member as the line-up's list shows them: their own score in each round's style.
struct LineUpChoice {
  int id = 0;
  std::array<int, 3> scores{};
};
// The seats that an attentive player fills, starting from the one-tap fill's team: each open seat goes to whoever
// counts most there among those who sit nowhere, where they count more than who sits there; and where the rivals'
// round scores are known (`needs`, 0 for a round not seen), staff change seats, or come off the bench, while that
// lifts the round that falls furthest short of its rival.
// A seated staff member's score in a line-up, as the seat shows it: their own, unless the team's skills add to it.
using SeatScore = std::function<int(const LineUp& lineUp, int seat)>;
LineUp PlanLineUp(const std::vector<LineUpChoice>& staff, const std::array<bool, 6>& open, LineUp start,
                  const std::array<int, 3>& needs, const SeatScore& seatScore = {});
// The least share of its rival's score that a round of the line-up reaches (at 1 or more every round is won); a
// round whose rival is not known, or that seats nobody, does not count.
double LineUpReach(const std::vector<LineUpChoice>& staff, const LineUp& lineUp, const std::array<int, 3>& needs,
                   const SeatScore& seatScore = {});

// Plays as an attentive player would, by taps alone: reads the story, follows the task bubble, serves the tables, and
// spends in the store and on staff. It reads the screen and the player's progress to choose what to tap, and touches
// nothing else. Its choices depend only on what it sees and on the playthrough's own chance.
class Autoplayer {
 public:
  Autoplayer(Playthrough& playthrough, std::ostream& output);

  // Plays for so many game minutes, or until `done` holds, printing a progress line now and then.
  void Play(float minutes, const std::function<bool()>& done = {});
  // Plays until a node of that name shows, and leaves the panel that shows it open for the script.
  void PlayUntilShown(float minutes, const std::string& name);
  // Answers the windows that are showing or on their way, as a player does before going on: reads a story to its
  // end, follows a guide of Rosa's to its end and closes whatever popped up, until the screen has been calm for a
  // moment. Plays on at nothing else. The street's board that it settles on stays: it is a screen of its own, as the
  // home screen is.
  void Settle();
  // A boss of the map in play is due, and has not beaten the team as it stands.
  bool IsBossWorthATry() const;

 private:
  // Closes the panels that the last errand left open, as a player does before putting the game down; with
  // `followsGuides`, Rosa's guides that come meanwhile are followed to their end too, and with `keepsBoard` the
  // street's board stays open.
  void PutAway(bool finishStory, bool followsGuides = false, bool keepsBoard = false);
  // One look and at most one tap; false when there was nothing to do.
  bool Act();
  // A window that has just come by itself is seen before anything is tapped, on it or on what it covers.
  void SeeWhatCame();
  // Something of the game's own, such as Rosa's words or the view's glide to her, waits for the hand to rest: the
  // hand keeps still a moment, as a player's does while the restaurant moves, and lets it come.
  void RestTheHand();
  // A step of Rosa's that points at what this screen does not have, such as the street board's Roll on the home
  // screen, is left by "Later" once its words are read, as a player must to go on.
  bool LeaveAimlessGuide(const Sight& sight);
  // The watchdog (AutoplayWatchdog.cpp): notes each look, and when nothing but the tables' bubbles has been tapped
  // (or the same few widgets over and over) and nothing has moved on for a long while, logs once all that the
  // autoplayer waits on.
  void Watch(const Sight& sight, bool acted);
  void LogState(const Sight& sight);
  // Notes `what` as the last thing tapped.
  void NoteTap(std::string what);
  bool OnPanel(const Sight& sight);
  bool OnHome(const Sight& sight);

  // Rosa's guides (AutoplayGuides.cpp). The tutorial's overlay: its words, then a tap anywhere or on its target.
  bool FollowGuide(const Sight& sight);
  // The mask of a walkthrough: a tap in its hole, or anywhere on a dimmed screen. False when none shows.
  bool FollowWalkthroughMask(const Sight& sight);
  // Whether `words` have been on the screen long enough to be read.
  bool HasRead(const std::string& words);
  void TapAndRead(const Sight::Spot& spot);
  // Says in the log where a guide has held it for a while; true when it did.
  bool NoteHeld(std::string_view overlay);
  // Whether a walkthrough of Rosa's leads through the panel in front, so that nothing is done or closed under her:
  // her talk or her mask shows, and has not held the panel for a minute with nothing to tap.
  bool WaitsForRosa();

  // The home screen.
  bool FollowTask(const Sight& sight);
  // With the floor switch's list open: goes to the other floor, then folds the list.
  bool ChangeFloor(const Sight& sight);
  // Slides the map toward a bubble that is out of view.
  bool LookAround(const Sight& sight);
  // Taps a bubble that stands at the screen's edge for work out of sight, which takes the camera there.
  bool FollowPin(const Sight& sight);
  // A point where a finger lands on the map and not on a widget.
  std::optional<engine::Vec2> OpenGround() const;
  bool Serve(const Sight& sight);
  // The frontmost whole bubble of that name, other than those left alone for not answering; and a tap on it, which
  // leaves it alone for a while when the same bubble has taken several taps in a short while.
  const Sight::Spot* BubbleToTap(const Sight& sight, std::string_view name);
  void TapBubble(const Sight::Spot& bubble);
  bool GoShopping(const Sight& sight);
  // Out of plates, the wash under way is tapped on to its end.
  bool HurryTheWash(const Sight& sight);
  // A purchase closes the store; the home screen then offers more for a few seconds while the gold buys more there.
  bool BuyMore(const Sight& sight);
  // Once decor no longer holds the next level, the errand to what still does, the first time at this level; else none.
  std::string_view ErrandForTheHold();

  // The travelling merchant (AutoplayMerchant.cpp): goes to him, answers, sees him off.
  bool MeetMerchant(const Sight& sight);
  bool AnswerMerchant(const Sight& sight);
  bool SeeMerchantOff(const Sight& sight);

  // Stage challenges and rush orders (AutoplayChallenges.cpp).
  bool PlayChallenges(const Sight& sight);
  bool OnChallengePanel(const Sight& sight);

  // Panels that it knows how to use.
  bool ReadStory(const Sight& sight);
  bool Shop(const Sight& sight);
  bool FollowLevelHold(const Sight& sight);
  bool BuyInDetail(const Sight& sight);
  bool Recruit(const Sight& sight);
  bool ManageStaff(const Sight& sight);
  bool Research(const Sight& sight);
  // Opens the first dish of the main dishes or, on every other visit, of the drinks.
  bool BrowseMenu(const Sight& sight);
  // Pages through every staff or dish of a detail panel once, levelling up each whose price is at hand a few times.
  bool LevelUp(const Sight& sight);
  bool Promote(const Sight& sight);
  // Claims each finished task once.
  bool ClaimTasks(const Sight& sight);
  // Slides the list of tasks down towards a claim that it holds below the rows in sight.
  bool SlideToAClaim(const Sight& sight);
  // The commissions and the talents (AutoplayCommissions.cpp): a look in now and then from the home screen, collecting
  // and sending on the list, staffing one job, the order books, and the talents whose cards have come in.
  bool VisitCommissions(const Sight& sight);
  bool UseCommissions(const Sight& sight);
  bool StaffCommission(const Sight& sight);
  bool BuyOrderBook(const Sight& sight);
  bool RaiseTalents(const Sight& sight);
  bool GiveName(const Sight& sight);
  // The bonds and the skins (AutoplayBonds.cpp): the bonds' coins and staff levels whenever one waits, and the skins
  // that were won, worn from the store's skins tab.
  bool VisitBonds(const Sight& sight);
  // The shop's gold, energy, diamond and recruit shops and the gourmet shop (AutoplayShopGoods.cpp): the day's free
  // claims, the energy's ad when the market runs dry, and the gourmet goods that the tickets buy, from the research.
  bool VisitShopGoods(const Sight& sight);
  bool WantsGourmetShop(const Sight& sight);
  static bool IsShopGoodsPanel(std::string_view panel);
  // The shop's VIP and month card tabs, while one shows: their claims of the day.
  bool UseShopTabs(const Sight& sight);
  static bool ShopTabsWait();
  bool OnShopGoodsPanel(const Sight& sight);
  // The shop itself (AutoplayShop.cpp): a look in when something waits there for nothing, taking it all.
  bool VisitShop(const Sight& sight);
  bool OnShopPanel(const Sight& sight);
  // Opens the home screen's tray when it is shut and holds `button`, out of sight: true when it tapped.
  bool UnfoldFor(const Sight& sight, const std::string& button);
  bool UseBonds(const Sight& sight);
  bool ActivateBond(const Sight& sight);
  bool ChooseSkins(const Sight& sight);
  bool WearSkins(const Sight& sight);
  // The reviews and the guest handbook (AutoplayPraise.cpp): a look now and then, to claim and to spin.
  bool VisitReviews(const Sight& sight);
  bool ReadReviews(const Sight& sight);
  bool BrowseHandbook(const Sight& sight);
  bool ClaimFavour(const Sight& sight);
  // The street (AutoplayStreet.cpp): a walk once the dice are nearly full, or a boss may be beaten, rolling them all.
  bool VisitStreet(const Sight& sight);
  bool PlayStreet(const Sight& sight);
  // The street cards' panel: the first card held is played.
  bool PlayStreetCard(const Sight& sight);
  void NoteStreetBattle(int battle, bool won);
  // Its branch stores (AutoplayStreetBranch.cpp): the earnings collected and the free slots filled, once a visit.
  bool VisitBranches(const Sight& sight);
  bool OnBranchPanel(const Sight& sight);
  // Its map choice, investments and cleared districts (AutoplayStreetInvest.cpp).
  bool MayInvest();
  bool ChooseMap(const Sight& sight);
  bool Invest(const Sight& sight);
  bool LeaveClearedMap(const Sight& sight);
  // Its side games (AutoplayStreetContest.cpp): the memory game, remembering every face it has seen; a look at the
  // rival's race once a visit; the race's end; the start, pace and result of a race against a figure.
  bool PlayCardGame(const Sight& sight);
  bool LookAtContest(const Sight& sight);
  bool OnContestPanel(const Sight& sight);
  bool RaceFigure(const Sight& sight);
  // How far the street has come, for the progress line: " street map M score S bosses B" (B the bosses
  // beaten), or "" before it opens.
  static std::string StreetProgress();
  // The street's cooking battles (AutoplayBattle.cpp): the line-up, the rounds and the result.
  static bool IsBattlePanel(std::string_view panel);
  bool FightBattle(const Sight& sight);
  // Brings the line-up on the screen to the planned one, a seat and a face at a time; false once it stands so.
  bool SeatLineUp(const Sight& sight);
  // Notes what the battle's result shows: each round's rival, and the rounds that fell short with who sat there.
  void NoteRounds(int battle, bool won);
  // Whether the staff as they stand now would cover every round of that battle whose rival is known.
  bool CanCoverBattle(int battle) const;
  // The thinnest share of its rivals' scores that the best line-up of the staff as they stand now makes in a battle
  // whose rivals are known; 0 for one whose rivals are not.
  double BattleReach(int battle) const;
  // Whether the staff member sat in a round that the last lost battle fell short in, and it is not yet covered.
  bool IsShortOf(int staffId) const;
  // The same for the rounds of the boss that beat the team and waits, between tries.
  bool IsShortForBoss(int staffId) const;
  bool IsBossShortfallLeft() const;
  // The market (AutoplayMarket.cpp): a visit when the power is full or research waits for its item, and moves that
  // clear shelves while the power lasts.
  bool VisitMarket(const Sight& sight);
  bool PlayMarket(const Sight& sight);
  // Its side windows (AutoplayMarketSide.cpp): the free spin of the slots draw, and a won box, opened by an ad, or for
  // its price while diamonds are plenty.
  bool DrawSlots(const Sight& sight);
  bool TapMarketBox(const Sight& sight);
  bool OpenMarketBox(const Sight& sight);
  // The gift offers (AutoplayGifts.cpp): the newbie gift's days and the pop-up gifts' open steps.
  bool VisitGifts(const Sight& sight);
  bool TakeGift(const Sight& sight);
  // The daily sign-in and the mailbox (AutoplayMail.cpp): today's gift, and the letters whose dot is lit.
  bool VisitMailAndSignIn(const Sight& sight);
  bool SignIn(const Sight& sight);
  bool ReadMail(const Sight& sight);
  // The offers (AutoplayOffers.cpp): a look at the offer buttons now and then, taking what each has to give, and a
  // look at the street's gift block once a visit.
  bool VisitOffers(const Sight& sight);
  bool UseOffer(const Sight& sight);
  bool VisitGiftBlock(const Sight& sight);
  // Any other panel: its own button if it has a known one, else back, else its close button.
  bool Dismiss(const Sight& sight);
  // Its close button or the back key, by turns, so that a button that does nothing cannot hold it.
  bool Close(const Sight& sight);

  // Where the gold goes first. The story's next purchase is saved for once it has been seen out of reach, and staff
  // and dishes are trained only while the furnishings do not hold the next level, or the gold would not buy the next
  // of them anyway, or their own score or the story asks for it.
  void SaveFor(double price);
  void NoteOutOfReach(const Sight& sight);
  void NoteBought();
  bool IsSaving();
  bool ShouldTrain(std::string_view panel);
  // Whether the gold is spare while the furnishings hold the next level: the store holds nothing more that it buys.
  bool IsGoldSpare() const;
  // Whether the furnishings hold the next level and the store may hold one that the gold buys.
  bool IsGoldForStore() const;

  // Forgets what the last errand did: a tap on the home screen starts a new one.
  void BeginErrand();
  // Forgets the pages of details seen, for a walk through them from the first.
  void BeginDetailWalk();
  void Tap(const Sight::Spot& spot);
  // Lets the aim's time pass and taps, counting what came under the point or moved from it meanwhile and took the tap.
  void AimAndTap(const Sight::Spot& spot);
  // Slides a finger from the spot by so much, in screen points.
  void Drag(const Sight::Spot& spot, engine::Vec2 by);
  void Back();
  // Whether `seconds` have passed since `since`, which then becomes now.
  bool Due(double& since, double seconds);
  // A level reached or the first bill paid since the last look.
  bool IsMilestone();
  void Report();
  // The game time as a progress line gives it, "M:SS".
  std::string Clock() const;

  static constexpr float kIdleSeconds = 0.25f;  // between looks when nothing calls for a tap
  static constexpr int kFramesAfterTap = 6;     // for the screen to answer a tap

  // The memory game's cards by place, as their faces were seen, and the look that saw them.
  std::map<int, std::string> cardMemory_;
  int lastCardGameTurn_ = -1;

  Playthrough& playthrough_;
  std::ostream& output_;
  std::string lastPanel_;
  // The node that a script waits for: the panel that shows it is not put away at the end of a run.
  std::string awaited_;
  int turnsOnPanel_ = 0;
  int errandTurns_ = 0;          // looks since the errand began
  bool isTaskErrand_ = false;    // the task bubble began it
  std::set<std::string> tried_;  // the buttons that the errand has tapped
  int detailLooks_ = 0;          // looks at a detail panel during this errand
  int levelUpsHere_ = 0;         // taps on the level-up of the page in view
  bool hasTurnedPage_ = false;   // the last tap was on the next page's arrow
  std::string detailPage_;       // the name on the page in view
  std::set<std::string> pagesSeen_;
  std::set<std::string> promoted_;  // the pages whose star panel this errand has opened
  double savingFor_ = 0;            // the price of the story's next purchase, while it is out of reach
  double savingSince_ = 0;
  double outOfReach_ = 0;        // the cheapest furnishing that the store's last whole walk showed out of reach
  double walkOutOfReach_ = 0;    // and that this visit has seen so far
  bool isStoreWalked_ = false;   // the store has been walked to its end since the last purchase there
  bool wasStoreErrand_ = false;  // the last errand from the home screen was to the store
  int levelHoldFollowed_ = -1;   // the level at which the level panel's decor bar was last followed to the store
  int staffHoldFollowed_ = -1;   // and at which an errand went to the staff, or to the menu, for the score that held it
  int menuHoldFollowed_ = -1;
  int storeVisit_ = 0;            // which region of the store the next visit looks at
  size_t storeRegion_ = 0;        // regions walked on this visit
  int storeSlides_ = 0;           // down the region's list; 0 before its tab is tapped
  int taskSlides_ = 0;            // down the list of tasks, for a claim that stands lower than it shows
  std::optional<float> listTop_;  // where the list stood before the last slide
  double lastTaskTap_ = -1e9, lastShopping_ = -1e9, lastClaim_ = -1e9, lastReport_ = -1e9, lastPan_ = -1e9;
  double lastWorldTap_ = -1e9;
  double lastJudges_ = -1e9;
  double lastCommissions_ = -1e9, lastTalents_ = -1e9;
  double lastBonds_ = -1e9, lastSkins_ = -1e9;
  double lastGoldShop_ = -1e9, lastGourmetShop_ = -1e9;
  double lastShop_ = -1e9;
  std::array<int, 3> bondSlides_{};  // down each bonds list this visit: facilities, dishes, staff
  bool isSkinErrand_ = false;        // the store was opened for its skins
  std::string commissionSent_;       // the job whose team is being chosen
  std::string talentOpened_;
  std::string readWords_;  // the guide's words on the screen, and since when
  double readSince_ = 0;
  double heldSince_ = 0;     // since when a guide has shown, or last moved on
  bool isRosaLeft_ = false;  // a walkthrough held the panel in front too long, and is no longer waited on there
  int nextErrand_ = 0;
  double lastReviews_ = 0;  // the first look at the reviews waits a while
  double lastStreet_ = -1e9;
  double lastSignIn_ = -1e9, lastMail_ = -1e9;
  double lastOffers_ = 0;    // the first look at the offers waits a while
  int spinsThisVisit_ = 0;   // of the prize wheel
  int handbookSlides_ = 0;   // down the handbook's list
  int battleLosses_ = 0;     // fail panels seen
  bool battleTold_ = false;  // the log has the result of the battle on the screen
  double lastMarket_ = 0;    // the first visit to the market waits a while
  double lastGifts_ = 0;     // and the first look at the offers
  int giftsVisited_ = 0;     // offer buttons tapped, to take them in turn
  int marketMoves_ = 0;      // this visit
  int marketMovesSinceClear_ = 0;
  int marketClears_ = 0;               // the clears counted when the last one was seen
  bool isMarketAd_ = false;            // the market's ad is playing, and is watched to its end
  bool isMarketBoxSeen_ = false;       // this visit has looked at the box
  int64_t marketBoxSeenEnd_ = 0;       // the end time of the box it looked at
  bool isMarketSpinSeen_ = false;      // this visit has told of its free spin
  bool isMarketPowerAdTried_ = false;  // this visit has watched the power ad
  int reportedLevel_ = 0;
  bool reportedBill_ = false;
  bool isRoutineTap_ = false;  // the last tap was on a table's or the kitchen's bubble
  std::string lastTapped_;     // the path of the last widget tapped, on this look
  struct BubbleTaps {
    int count = 0;
    double since = 0;
  };
  std::map<int, BubbleTaps> bubbleTaps_;  // the bubbles tapped of late, by node
  std::map<int, double> restingBubbles_;  // bubbles that did not answer, and until when they are left alone
  std::set<int> unansweredBubbles_;       // all of them, said once in the log
  std::deque<std::string> recentTaps_;    // the last few, with their times, for the watchdog's log
  double watchedSince_ = 0;               // the last step of the story, or the last look that saw varied taps
  std::set<std::string> watchedTaps_;     // the other widgets tapped since then
  std::string watchedProgress_;           // the level, the story task and its state as last seen
  bool isStallLogged_ = false;
  // A round that a lost battle fell short in: its style, its rival's score and who sat there.
  struct ShortRound {
    int style = 0;
    int need = 0;
    std::vector<int> staff;
  };
  // The boss that beat the team last: which, when, the thinnest share that the best line-up made of its rounds then,
  // and the rounds it fell short in.
  struct StreetLoss {
    int battle = 0;
    double when = -1e9;
    double reach = 0;
    std::vector<ShortRound> shortRounds;
  };
  StreetLoss streetLoss_;
  // Whether that boss is still the one the street waits on.
  bool IsBossWaiting() const;
  // Whether the staff member sat in one of those rounds, and it does not yet count the margin over its rival.
  static bool IsShortIn(const std::vector<ShortRound>& rounds, int staffId);
  bool isStreetTraining_ = false;                  // this errand trains the staff for a street battle that was lost
  std::map<int, std::array<int, 3>> battleNeeds_;  // each street battle's rounds, as its result showed the rivals
  std::optional<LineUp> lineUp_;                   // what the line-up on the screen is being brought to
  int lineUpSlides_ = 0;                           // down the line-up's list, for the face that a seat waits for
  std::vector<ShortRound> shortRounds_;            // those of the battle lost last, a square's or a boss's
};

}  // namespace play
