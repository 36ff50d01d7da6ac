/*
 * Keeps the game's clock, as a base timestamp plus a stopwatch. Awake starts it from the device
 * time, then Start asks the server and, if the answer is usable, restarts it from there. The state
 * belongs to the run and not to the component, so the static readers work on the same clock
 * throughout. Calendar dates of unspecified kind are read in the game's own offset.
 */
#include "online/GameTime.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Templates.h"
#include "engine/services/Clock.h"
#include "engine/services/Format.h"
#include "engine/services/Strings.h"
#include "engine/ui/Label.h"
#include "engine/web/WebRequest.h"
#include "framework/core/debug/GameDebug.h"
#include "online/net/Net.h"

using namespace engine;

namespace {

constexpr const char* kUtcOffset = "08:00";
constexpr int64_t kYear2000 = 946'684'800'000;
constexpr int kTimeoutSeconds = 5;
// A day inside the range of dates on either side, which leaves room for the offset.
constexpr int64_t kEarliestTime = -62'135'510'400'000;
constexpr int64_t kLatestTime = 253'402'214'400'000;

// The sign is taken from the text and applied to the whole: "-05:30" gives 5 * 60 + 30 = 330, then
// -330 minutes. Text without a colon or with non-numeric parts throws.
TimeSpan ParseOffset(const std::string& text) {
  const std::vector<std::string> pieces = Split(text, ':');
  const int minutes = std::abs(ParseInt(pieces.at(0)).value()) * 60 + ParseInt(pieces.at(1)).value();
  return TimeSpan::FromMinutes(text.starts_with('-') ? -minutes : minutes);
}

struct ClockState {
  Ref<GameTime> component;
  int64_t timestamp = 0;
  Stopwatch stopwatch;
  TimeSpan offset = ParseOffset(kUtcOffset);
  bool isValid = false;
  bool requesting = false;
};

ClockState& State() { return PerRun<ClockState>(); }

}  // namespace

void GameTime::Describe(Type<GameTime>& type) {
  type.Base<Component>().Field("debug", &GameTime::m_debug).Field("localTime", &GameTime::m_localTime);
}

int64_t GameTime::GetCurrentTime() {
  const ClockState& state = State();
  // Before the first InitTime there is no base to count from, so the device clock answers.
  if (!state.stopwatch.IsRunning()) return Clock::UnixMilliseconds();
  return state.timestamp + state.stopwatch.ElapsedMilliseconds();
}

// Counting seconds from 2000 keeps the result within an int until 2068.
int GameTime::CurrentTimeToSeconds() { return static_cast<int>((GetCurrentTime() - kYear2000) / 1000); }

DateTime GameTime::GetUtcDateTime(int64_t milliseconds) { return DateTime::FromUnixMilliseconds(milliseconds); }

// The inverse of DateTimeToLongTimeStamp for unspecified dates: at offset 08:00, 0 becomes 08:00
// on 1 January 1970, and converting back subtracts those eight hours.
DateTime GameTime::GetDateTime(int64_t milliseconds) {
  return DateTime::FromUnixMilliseconds(milliseconds, DateTimeKind::Unspecified) + State().offset;
}

DateTime GameTime::ForPlayer(DateTime date) { return GetUtcDateTime(DateTimeToLongTimeStamp(date)).ToLocalTime(); }

int64_t GameTime::DateTimeToLongTimeStamp(DateTime date) {
  const TimeSpan offset = date.Kind() == DateTimeKind::Unspecified ? State().offset : TimeSpan();
  return (date - DateTime::UnixEpoch() - offset).WholeMilliseconds();
}

int64_t GameTime::DateTimeToTimeStamp(DateTime date) { return DateTimeToLongTimeStamp(date) / 1000; }

// A component set to local time counts as valid without any server answer.
bool GameTime::isValid() { return State().isValid || (State().component && State().component->m_localTime); }

bool GameTime::requesting() { return State().requesting; }

void GameTime::SetRequesting(bool requesting) { State().requesting = requesting; }

// Reads the component without a check, so Awake must have run first.
void GameTime::SynchronousTime() {
  GameTime& clock = *State().component;
  if (!clock.m_localTime) clock.StartRoutine(clock.GetNetTime());
}

void GameTime::SynchronousSuccess(int64_t timestamp, const std::string& utc_offset) {
  State().isValid = true;
  InitTime(timestamp, utc_offset);
}

void GameTime::InitTime(int64_t timestamp, const std::string& utc_offset) {
  ClockState& state = State();
  state.offset = ParseOffset(utc_offset);
  state.timestamp = timestamp;
  // Restarts along with the new base; time already elapsed would otherwise be counted twice.
  state.stopwatch.Restart();
}

void GameTime::SyncLocalTime() { InitTime(Clock::UnixMilliseconds(), kUtcOffset); }

void GameTime::Awake() {
  State().component = this;
  // A clock already synchronised in this run survives a new component.
  if (!State().isValid) SyncLocalTime();
}

void GameTime::Start() {
  SynchronousTime();
  if (m_debug) StartRoutine(ShowClock());
}

Routine GameTime::GetNetTime() {
  // One request at a time; a call made meanwhile ends here.
  if (requesting()) co_return;
  SetRequesting(true);
  WebRequest request = WebRequest::Get(Net::instance().url() + "/time");
  request.SetTimeout(kTimeoutSeconds);
  request.Send();
  while (!request.IsDone()) co_await NextFrame();
  // Cleared before the answer is judged, so a failed attempt doesn't block the next.
  SetRequesting(false);

  const std::optional<int64_t> time = ParseLong(request.Text());
  // A failed, unreadable or out-of-range answer leaves the running clock untouched; the limits
  // keep later date conversions representable.
  if (request.Result() != WebResult::Success || !time || *time < kEarliestTime || *time > kLatestTime) {
    GameDebug::Log(request.Error() + "\n" + request.Text());
    co_return;
  }
  SynchronousSuccess(*time, kUtcOffset);
  if (m_debug) {
    Log::Error("{}", request.Text());
    Log::Error("{}", Now().ToString());
  }
}

Routine GameTime::ShowClock() {
  const Ref<Node> overlay = Templates::Instantiate("ClockOverlay", &GetNode());
  const List<Ref<Label>> lines = overlay->GetComponentsInChildren<Label>();
  // Rewrites the overlay each frame and never finishes by itself; the template must hold at least
  // two labels.
  for (;;) {
    lines[0]->SetText(Format("GameTime Now: {0}", Now()));
    lines[1]->SetText(Format("GameTime UtcNow: {0}", UtcNow()));
    co_await NextFrame();
  }
}
