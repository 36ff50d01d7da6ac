/*
 * Moves a counter's shown number, `curValue`, towards `target`. `Set` jumps there, `Roll` and
 * `CountDown` step by `speed` each frame, and `Fly` launches pooled icons whose arrivals each add
 * `minStep`, the last one landing on `target`. `OnUpdate` serves flights first, then a roll, then
 * any difference left over. Each icon in the air has one entry in `_flyDatas`, and counters with a
 * label share a list by which icons fade over one another's digits.
 */
#include "framework/ui/display/RollAndFly.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/services/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSpace.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/util/UtilTool.h"
#include "framework/util/widgets/EngineEx.h"
#include "framework/util/widgets/UITextExtension.h"
#include "game/world/effects/EffectHelp.h"

namespace {

// In degrees from the x axis: from (0, 0) to (0, 2) is 90.
float AngleTo(engine::Vec2 from, engine::Vec2 to) {
  return std::atan2(to.y - from.y, to.x - from.x) * engine::kRadToDeg;
}

float Draw(engine::Vec2 range) { return engine::Random::Range(range.x, range.y); }

// The counters that show a number, which icons in flight keep from hiding.
struct ShownCounters {
  engine::List<engine::Ref<RollAndFly>> counters;
};

// Where a label's digits are drawn on the screen: the middle of its rectangle, as wide as the text.
engine::Rect DigitsOf(const engine::Label& label) {
  const auto rect = label.GetNode().GetRect();
  if (!rect) return {};
  const engine::Rect shown = engine::UiSpace::ToScreen(rect->WorldRect());
  // Text 80 wide in a label 200 wide gives 40 to each side of the middle; text wider than the
  // label counts as the label's width.
  const float half = std::min(shown.Width(), label.PreferredWidth() * label.FitScale()) / 2;
  return {{shown.Center().x - half, shown.min.y}, {shown.Center().x + half, shown.max.y}};
}

}  // namespace

void RollAndFly::Flying::Describe(engine::Type<Flying>& type) {
  type.Field("_randomWait", &Flying::_randomWait)
      .Field("_randomAngle", &Flying::_randomAngle)
      .Field("_randomSpeed", &Flying::_randomSpeed)
      .Required("_curve", &Flying::_curve)
      .Field("_boomTime", &Flying::_boomTime)
      .Field("_deadDistance", &Flying::_deadDistance)
      .Field("rotate", &Flying::rotate)
      .Required("template", &Flying::template_);
}

void RollAndFly::Describe(engine::Type<RollAndFly>& type) {
  type.Field("flyIcon", &RollAndFly::flyIcon)
      .Field("text", &RollAndFly::text)
      .Field("icon", &RollAndFly::icon)
      .Field("rollTimes", &RollAndFly::rollTimes)
      .Field("maxCount", &RollAndFly::maxCount)
      .Field("maxInFlight", &RollAndFly::maxInFlight)
      .Field("targetNode", &RollAndFly::targetNode)
      .Field("flyEndEffect", &RollAndFly::flyEndEffect)
      .Field("effectTime", &RollAndFly::effectTime)
      .Field("flySound", &RollAndFly::flySound)
      .Field("fly", &RollAndFly::fly);
}

void RollAndFly::Init() {
  // Runs once, whether `Awake` or a caller comes first; a later run could take a size in mid-pulse
  // for the original.
  if (std::exchange(isInit, true)) return;
  origSize = icon->Size();
  pool.Init(fly.template_);
  // Follows `pool.Init`, which hides the template, so the icon ends up shown even if both are one
  // node.
  icon->GetNode().SetActive(true);
}

void RollAndFly::OnEnable() {
  if (text) engine::PerRun<ShownCounters>().counters.push_back(engine::Ref<RollAndFly>(this));
}

void RollAndFly::OnDisable() {
  if (auto* shown = engine::FindPerRun<ShownCounters>()) shown->counters.Remove(engine::Ref<RollAndFly>(this));
  // Icons go back beside the template before the pool takes them, so that none is stored under the
  // world's layer.
  for (const FlyData& flight : _flyDatas) Layer(flight, /*home=*/true);
  pool.Clear();
  _flyDatas.clear();
  StopAllRoutines();
  // A pulse stopped halfway would leave the icon at the wrong size.
  if (icon) icon->SetSize(origSize);
}

void RollAndFly::Show(int value) { UITextExtension::SetText(text, UtilTool::GetGoldStr(value)); }

void RollAndFly::Set(int value) {
  isRolling = false;
  curValue = target = std::max(value, 0);
  Show(target);
}

void RollAndFly::Roll(int value) {
  target = value;
  // With `rollTimes` 60 and `minStep` 1, a gain of 120 goes by 2 a frame, while a gain of 30 goes
  // by 1 and ends in 30 frames. A lower target is reached at the next step, since `StepRoll` stops
  // at or past it.
  speed = std::max(minStep, (target - curValue) / rollTimes);
  isRolling = true;
}

void RollAndFly::CountDown(int value) {
  value = std::max(value, 0);
  if (value >= CurValue()) return Set(value);
  target = value;
  // Never slower than 1 a frame: a spend of 600 over 60 frames goes by 10, one of 30 goes by 1 and
  // ends early.
  speed = std::min(-1.0, (target - curValue) / rollTimes);
  isRolling = true;
}

void RollAndFly::Fly(int value, engine::Vec3 fromPosition, std::string sprite, bool fromWorld) {
  if (!CanFly()) return;
  // The subtraction is done in 64 bits, as two ints far apart would overflow. `target` moves even
  // when no icon is launched, and `OnUpdate` then brings the number along.
  const int gain = engine::ClampToInt(int64_t{value} - std::exchange(target, value));
  Play(gain, fromPosition, std::move(sprite), fromWorld);
  // Worked out after `Play`, so that icons already in the air share the rise with the new ones.
  // From 0 to 105 with 10 icons, each adds 10 and the last makes up the remaining 15.
  if (gain > 0 && IsFlying()) minStep = static_cast<double>((int64_t{target} - CurValue()) / Count());
}

void RollAndFly::Play(int count, engine::Vec3 fromPosition, std::string sprite, bool fromWorld) {
  // A gain of 500 with `maxCount` 10 and 28 of 30 icons in the air launches 2. A loss or a full
  // sky gives 0 or less, and nothing flies.
  count = std::min({count, maxCount, maxInFlight - Count()});
  if (!isInit || !CanFly() || count <= 0) return;
  flyIcon = std::move(sprite);
  Launch(count, fromPosition, fromWorld);
  if (!flySound.empty()) Core::PlayUISound(flySound);
}

void RollAndFly::Launch(int count, engine::Vec3 from, bool fromWorld) {
  const engine::Vec3 end = targetNode->Position();
  for (int i = 0; i < count; ++i) {
    const engine::Ref<engine::Node> copy = pool.Add();
    PlaceUnderNumber(*copy);
    copy->SetPosition(from);
    if (!flyIcon.empty()) EngineEx::SetSprite(copy->GetComponent<engine::Image>(), flyIcon);
    // A pooled copy may still be faint from its last flight over digits.
    if (const auto image = copy->GetComponent<engine::Image>()) image->SetAlpha(1);
    // The random part is added to the direction of the counter, so a range of -180 to 180 lets
    // icons burst out every way.
    const float angle = Draw(fly._randomAngle) + AngleTo(from, end);
    copy->SetLocalRotation(fly.rotate ? angle : 0);
    _flyDatas.push_back({._flyObj = copy,
                         ._endPos = end,
                         ._randomAngle = angle,
                         ._randomWait = Draw(fly._randomWait),
                         ._randomSpeed = Draw(fly._randomSpeed),
                         .fromWorld = fromWorld});
    Layer(_flyDatas.back());
  }
}

void RollAndFly::Layer(const FlyData& flight, bool home) {
  const engine::Ref<engine::Node> beside = fly.template_->Parent();
  const engine::Ref<engine::Node> icon = flight._flyObj;
  if (!flight.fromWorld || !fromWorld_.under || !beside || !icon) return;
  // Without `overWidgets`, every point counts as over the widgets.
  const bool over = home || !fromWorld_.overWidgets ||
                    fromWorld_.overWidgets(engine::UiSpace::ToScreen(engine::Vec2(icon->Position())));
  const engine::Ref<engine::Node> layer = over ? beside : fromWorld_.under;
  if (icon->Parent() == layer) return;
  icon->SetParent(layer);
  // A new parent may place the icon after the number, so its order is set again.
  if (over) PlaceUnderNumber(*icon);
}

void RollAndFly::PlaceUnderNumber(engine::Node& copy) const {
  if (!text || copy.Parent() != text->GetNode().Parent()) return;
  const int at = text->GetNode().SiblingIndex();
  // Taking the number's own index puts the copy just before it, and so beneath it.
  if (copy.SiblingIndex() > at) copy.SetSiblingIndex(at);
}

void RollAndFly::FadeOverNumbers(engine::Node& copy) {
  constexpr float kFaint = 0.25f;  // the icon's opacity over digits
  constexpr float kFadeRate = 8;   // of opacity a second, as it leaves the digits
  constexpr float kCore = 0.25f;   // of its size on each side, left out: a corner that grazes a digit hides nothing
  const auto image = copy.GetComponent<engine::Image>();
  const auto rect = copy.GetRect();
  const auto* shown = engine::FindPerRun<ShownCounters>();
  if (!image || !rect || !shown) return;
  const engine::Rect box = engine::UiSpace::ToScreen(rect->WorldRect());
  // A negative expansion shrinks the box: one of 40 by 60 loses 10 on each side and leaves 20 by
  // 40.
  const engine::Rect core = box.Expanded(-kCore * std::min(box.Width(), box.Height()));
  const bool over = std::any_of(shown->counters.begin(), shown->counters.end(), [&](const auto& counter) {
    const engine::Label* number = counter ? counter->text.Get() : nullptr;
    return number && number->GetNode().IsActiveInHierarchy() && !number->Text().empty() &&
           DigitsOf(*number).Overlaps(core);
  });
  const float goal = over ? kFaint : 1.0f;
  // At 8 a second, the way back from 0.25 to 1 takes about a tenth of a second.
  const float step = kFadeRate * engine::Time::DeltaTime();
  const float alpha = image->Alpha();
  // Faint at once over the digits, and back by degrees, so that an icon that crosses a number does not blink.
  image->SetAlpha(alpha > goal ? goal : std::min(goal, alpha + step));
}

// An icon keeps its launch angle until `_boomTime`, hangs until `_randomWait` is used up, then
// flies on along an angle that turns towards the counter.
bool RollAndFly::FlyData::Update(const Flying& style, float deltaTime) {
  engine::Vec3 position = _flyObj->Position();
  float angle = _randomAngle;
  if (t > style._boomTime) {
    t2 += deltaTime;
    // The turn takes one second: from 90 towards 0, a `t2` of 0.25 gives 67.5. `t2` also runs
    // during the hang, so the icon leaves it partly turned.
    angle = std::lerp(_randomAngle, AngleTo(position, _endPos), std::min(t2, 1.0f));
  }
  if (style.rotate) _flyObj->SetLocalRotation(angle);

  t += deltaTime;
  if (t > style._boomTime && _randomWait > 0) {
    _randomWait -= deltaTime;
  } else {
    const float step = style._curve.Evaluate(t) * _randomSpeed * deltaTime;
    const engine::Vec3 heading(std::cos(angle * engine::kDegToRad), std::sin(angle * engine::kDegToRad), 0);
    // Lands on the end when it is within one step, so that a long frame cannot carry the icon past
    // it.
    position = glm::distance(position, _endPos) <= step ? _endPos : position + heading * step;
    _flyObj->SetPosition(position);
  }
  // Depth is left out, because the heading has none and a difference in z would not shrink on the
  // way.
  return glm::distance(engine::Vec2(position), engine::Vec2(_endPos)) <= style._deadDistance;
}

void RollAndFly::OnUpdate() {
  if (IsFlying()) return StepFlight();
  if (isRolling) return StepRoll();
  // Catches a target that moved without a launch, or whose flight `OnDisable` cut off.
  if (target == CurValue()) return;
  curValue = target;
  Show(target);
}

void RollAndFly::StepRoll() {
  curValue += speed;
  // An arrival's step may be 0, which would never get there; a count down ends at its target too.
  if (speed < 0 ? curValue <= target : (curValue >= target || speed == 0)) {
    curValue = target;
    isRolling = false;
  }
  Show(CurValue());
}

void RollAndFly::StepFlight() {
  // The icons home in on the counter's icon where it is now: a counter in a row moves as its number grows, and a card
  // that carries one may still be sliding into place.
  const engine::Vec3 end = targetNode ? targetNode->Position() : engine::Vec3{};
  // A listener of an arrival may end the flight.
  for (int i = Count() - 1; i >= 0; i = std::min(i, Count()) - 1) {
    // An icon that flew under the bubbles goes with their layer, should that go first: its share lands at once.
    if (!_flyDatas[i]._flyObj) {
      // Removed before `OnReach`, whose argument is true only once the list is empty. A listener
      // called there may also clear the list.
      _flyDatas.RemoveAt(i);
      OnReach(!IsFlying());
      continue;
    }
    if (targetNode) _flyDatas[i]._endPos = end;
    if (!_flyDatas[i].Update(fly, engine::Time::DeltaTime())) {
      Layer(_flyDatas[i]);
      FadeOverNumbers(*_flyDatas[i]._flyObj);
      continue;
    }
    // Back to its home layer first, so that the pool keeps the copy beside the template.
    Layer(_flyDatas[i], /*home=*/true);
    pool.Remove(_flyDatas[i]._flyObj);
    _flyDatas.RemoveAt(i);
    OnReach(!IsFlying());
  }
}

void RollAndFly::OnReach(bool end) {
  // The last arrival sets the target itself, which absorbs what the whole-number share left over.
  // The cap keeps the sum within what `CurValue` can return as an int.
  curValue = end ? target : std::min<double>(curValue + minStep, std::numeric_limits<int>::max());
  Show(CurValue());
  const engine::Ref<RollAndFly> self = this;
  // Sent for the last icon only, and ahead of `FlyEffectOver`, which goes out at each arrival.
  if (end) game::event().Send(MsgType::FlyEffectEnd, self);
  if (!flyEndEffect.empty()) EffectHelp::Instance().PlayEffect(flyEndEffect, targetNode->Position(), effectTime);
  game::event().Send(MsgType::FlyEffectOver, self);
  // A listener may just have hidden the counter, and `OnDisable` has then already restored the
  // icon's size.
  if (GetNode().IsActiveInHierarchy()) StartRoutine(ScaleAnimalte());
}

engine::Routine RollAndFly::ScaleAnimalte() {
  constexpr float kHalfPulse = 0.075f;
  for (const float startScale : {0.8f, 1.2f}) {
    for (float elapsed = 0; elapsed < kHalfPulse; elapsed += engine::Time::DeltaTime()) {
      // Grows from 0.8 to 1.2 of the size, then shrinks back. Each size is taken from `origSize`,
      // so pulses that overlap do not add up.
      icon->SetSize(origSize * std::lerp(startScale, 2 - startScale, elapsed / kHalfPulse));
      co_await engine::NextFrame();
    }
  }
  icon->SetSize(origSize);
}
