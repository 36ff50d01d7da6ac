/*
 * Plays named animations on a figure and works out its pose. While it runs, a step in the loop's
 * Animation phase moves the playhead by the frame's time and reports passed events and ends to
 * callbacks, which may start another animation or destroy the figure. Drawing and followers then
 * read that state: the playhead's share samples the animation, the frozen pose of the former one
 * is blended in while a mix lasts, and the rig places the bones that carry the look's sprites.
 */
#include "engine/anim/Figure.h"

#include "engine/anim/FigureLibrary.h"
#include "engine/core/Loop.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

const FigureAnimation* FindOrLog(std::string_view name) {
  FigureLibrary& library = FigureLibrary::Instance();
  const FigureAnimation* animation = library.FindAnimation(name);
  // The set of missed names belongs to the library, so all figures together log a name once;
  // emplace tells whether it is new.
  if (!animation && library.missedAnimations.emplace(name).second) Log::Missing("Figures have no animation '{}'", name);
  return animation;
}

}  // namespace

void FigurePose::Draw(DrawList& list, const Affine& pixelsToWorld, Color color) const {
  for (const Part& part : parts) {
    list.SetTransform(pixelsToWorld * part.placement);
    list.DrawSprite(part.sprite, color);
  }
}

Figure::Figure(Component& owner) : owner_(owner) {}

Figure::~Figure() = default;

// --- Looks ---

bool Figure::HasLook(std::string_view look) { return FigureLibrary::Instance().FindLook(look) != nullptr; }

bool Figure::SetLook(std::string_view look) {
  if (!HasLook(look)) {
    Log::Missing("Figures have no look '{}'", look);
    return false;
  }
  lookName_ = look;
  ownLook_.reset();
  return true;
}

void Figure::SetTrait(const std::string& trait, std::string value) {
  // The present traits are copied first, so earlier SetTrait calls add up. A new Look is built
  // rather than the old one changed, because a Look reads its scale once and keeps the pieces it
  // has dressed.
  Traits traits = GetLook() ? GetLook()->GetTraits() : Traits{};
  traits[trait] = std::move(value);
  ownLook_ = std::make_unique<Look>(std::move(traits));
}

const Look* Figure::GetLook() const {
  if (ownLook_) return ownLook_.get();
  // A figure asks in every frame; the library's looks stay where they are for the run.
  if (!foundLook_ || foundLook_->name != lookName_) {
    // Null is kept too, so an unknown name is not searched for again until lookName_ changes.
    foundLook_ = FoundLook{lookName_, FigureLibrary::Instance().FindLook(lookName_)};
  }
  return foundLook_->look;
}

void Figure::CheckNames() const {
  if (!lookName_.empty() && !HasLook(lookName_)) throw Error(fmt::format("unknown look '{}'", lookName_));
  if (!firstAnimation_.empty() && !HasAnimation(firstAnimation_))
    throw Error(fmt::format("unknown animation '{}'", firstAnimation_));
}

// --- Playing ---

void Figure::StartRunning() {
  step_ = {&owner_, [this] {
             if (owner_.IsActiveAndEnabled() && !paused) Advance(Time::DeltaTime());
           }};
  Loop::On(Phase::Animation).Add(step_);
  // plays_ counts every Begin, so the first animation does not restart when the figure is enabled
  // again, nor replace one started before.
  if (plays_ == 0 && !firstAnimation_.empty()) Play(firstAnimation_, firstLoops_);
}

void Figure::StopRunning() { Loop::On(Phase::Animation).Remove(step_); }

bool Figure::HasAnimation(std::string_view name) const {
  return FigureLibrary::Instance().FindAnimation(name) != nullptr;
}

float Figure::AnimationLength(std::string_view name) const {
  const FigureAnimation* animation = FigureLibrary::Instance().FindAnimation(name);
  return animation ? animation->length : 0;
}

std::string_view Figure::AnimationName() const {
  return playing_.animation ? playing_.animation->name : std::string_view();
}

float Figure::Play(std::string_view name, bool loop, float speed, float mix, Callback onEnd) {
  const FigureAnimation* animation = FindOrLog(name);
  if (!animation) {
    onEnd();
    return 0;
  }
  queue_.clear();
  Begin({animation, loop, speed, mix, std::move(onEnd)});
  return animation->length;
}

float Figure::Queue(std::string_view name, bool loop, float speed, float mix, Callback onEnd) {
  const FigureAnimation* animation = FindOrLog(name);
  // A looping animation does not end, so behind one the newcomer waits for the end of the present
  // pass.
  const bool isIdle = queue_.empty() && (!playing_.animation || playhead_.HasEnded());
  if (!animation || isIdle) return Play(name, loop, speed, mix, std::move(onEnd));
  queue_.push_back({animation, loop, speed, mix, std::move(onEnd)});
  return animation->length;
}

void Figure::Stop() {
  queue_.clear();
  Begin({});
}

void Figure::Begin(Playing playing) {
  // The former animation and its share must be noted before playing_ and the playhead are
  // overwritten. Its pose stays frozen at that share for the blend.
  mixedFrom_ = playing_.animation;
  mixedFromShare_ = playhead_.Share();
  mixLeft_ = playing.mix;
  playing_ = std::move(playing);
  playhead_.wrap = playing_.loop ? WrapMode::Loop : WrapMode::Once;
  // Played backwards, an animation starts at its end and runs towards 0.
  playhead_.Seek(playing_.speed < 0 ? 1 : 0);
  ++plays_;
}

void Figure::Advance(float seconds) {
  while (playing_.animation && seconds > 0) {
    const double rate = playing_.speed / playing_.animation->length;
    double passes = seconds * rate;
    float rest = 0;
    // What is queued takes over exactly at the end of this pass, and gets the rest of the frame.
    const double toEnd = rate > 0 ? std::floor(playhead_.Passes()) + 1 - playhead_.Passes() : 0;
    if (!queue_.empty() && rate > 0 && passes > toEnd) {
      // With a length of 2 s at speed 1 the rate is 0.5 passes a second. From 0.9, a frame of 0.4
      // s would move 0.2 passes but only 0.1 remain, so rest is 0.1 / 0.5 = 0.2 s for the next
      // animation.
      rest = static_cast<float>((passes - toEnd) / rate);
      passes = toEnd;
    }
    mixLeft_ -= seconds - rest;
    for (const AnimationEvent* event : playhead_.Advance(passes, playing_.animation->events)) {
      // After false the figure may be gone, so no member may be touched, and what is left of the
      // step is dropped.
      if (!Report(event)) return;
      if (event != Playhead::kEnd || queue_.empty()) continue;
      Begin(queue_.front());
      queue_.pop_front();
      break;
    }
    seconds = rest;
  }
}

bool Figure::Report(const AnimationEvent* event) {
  const Ref<Component> owner = owner_;
  const int plays = plays_;
  Guard("Figure", [&] {
    if (event) return onEvent.Invoke(*event);
    // Taken out before the calls: a looping animation then calls it for its first pass only, and
    // it survives a callback that replaces playing_.
    const Callback onEnd = std::exchange(playing_.onEnd, {});
    onComplete.Invoke(AnimationName());
    onEnd();
  });
  // The owner is tested first, since plays_ cannot be read once the figure is gone.
  return owner && plays_ == plays;
}

// --- Posing ---

namespace {

BonePose Blend(const BonePose& now, const BonePose& former, float weight) {
  return {Lerp(now.shift, former.shift, weight), Lerp(now.turn, former.turn, weight),
          Lerp(now.scale, former.scale, weight)};
}

}  // namespace

const FigureAnimation& Figure::Animation() const {
  return playing_.animation ? *playing_.animation : FigureLibrary::Instance().rest;
}

bool Figure::IsMixing() const { return mixedFrom_ && mixLeft_ > 0; }

Affine Figure::PoseRoot() const {
  const Look* look = GetLook();
  const float scale = look ? look->Scale() : 1;
  return Affine::From({}, 0, {mirrored ? -scale : scale, scale});
}

std::vector<Affine> Figure::PoseBones() const {
  std::vector<BonePose> pose = Animation().PoseAt(playhead_.Share());
  if (IsMixing()) {
    const std::vector<BonePose> former = mixedFrom_->PoseAt(mixedFromShare_);
    // Falls from 1 to 0 as the mix runs out: with 0.05 s left of 0.2 s the former pose counts for
    // a quarter. IsMixing makes sure that the mix is above 0 here.
    const float weight = mixLeft_ / playing_.mix;
    for (size_t i = 0; i < pose.size(); ++i) pose[i] = Blend(pose[i], former[i], weight);
  }
  return FigureLibrary::Instance().rig.Place(pose, PoseRoot());
}

FigurePose Figure::Pose() const {
  const Look* look = GetLook();
  if (!look) return {};
  const FigureLibrary& library = FigureLibrary::Instance();
  const FigureAnimation& animation = Animation();
  const View view = animation.view.value_or(turnedAway ? View::Back : View::Front);
  const std::vector<Affine> bones = PoseBones();

  FigurePose pose;
  for (const Look::Piece& piece : look->Dress(library.rig, animation.StageAt(playhead_.Share()), view)) {
    pose.parts.push_back({piece.sprite, bones[piece.bone]});
  }
  return pose;
}

Vec2 Figure::BonePosition(std::string_view bone) const {
  return BonePosition(FigureLibrary::Instance().rig.BoneIndex(bone));
}

Vec2 Figure::BonePosition(int bone) const { return BonePosition(bone, Glance()); }

Figure::BoneGlance Figure::Glance() const {
  const bool mixing = IsMixing();
  return {.animation = &Animation(),
          .share = playhead_.Share(),
          .mixedFrom = mixing ? mixedFrom_ : nullptr,
          .mixedFromShare = mixedFromShare_,
          .weight = mixing ? mixLeft_ / playing_.mix : 0,
          .root = PoseRoot(),
          .toWorld = PoseToWorld()};
}

// Followers ask every frame, so only the bones on the way to this one are posed.
Vec2 Figure::BonePosition(int bone, const BoneGlance& glance) {
  // Must blend as PoseBones does, or a follower would drift off the drawn bone during a mix.
  const auto poseOf = [&](int index) {
    const BonePose now = glance.animation->PoseAt(index, glance.share);
    return glance.mixedFrom ? Blend(now, glance.mixedFrom->PoseAt(index, glance.mixedFromShare), glance.weight) : now;
  };
  return glance.toWorld.Point(FigureLibrary::Instance().rig.PlaceOne(bone, glance.root, poseOf).origin);
}

}  // namespace engine
