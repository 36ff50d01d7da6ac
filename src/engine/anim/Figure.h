#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Playhead.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;
class Look;
struct FigureAnimation;

// A figure at one moment: its parts from back to front, placed in design pixels from its feet.
struct FigurePose {
  struct Part {
    Sprite sprite;
    Affine placement;
  };

  void Draw(DrawList& list, const Affine& pixelsToWorld, Color color) const;

  std::vector<Part> parts;
};

// A person: the cut-out puppet of content/figures in one of its looks, playing animations by name. This is the one
// interface of WorldFigure and UiFigure. Time passes and callbacks come whether or not it is drawn; it is posed only
// when it is.
class Figure {
 public:
  virtual ~Figure();

  static bool HasLook(std::string_view look);

  Node& GetNode() const { return owner_.GetNode(); }

  const std::string& LookName() const { return lookName_; }
  // The animation runs on. An unknown look is logged, changes nothing and gives false.
  bool SetLook(std::string_view look);
  // Changes one trait of this figure alone, until the next SetLook: SetTrait("right", "menu") puts a menu in its hand.
  void SetTrait(const std::string& trait, std::string value);

  bool HasAnimation(std::string_view name) const;
  // In seconds at speed 1; 0 for an unknown name.
  float AnimationLength(std::string_view name) const;

  // Starts an animation anew, blending into it for `mix` seconds, and returns its length. `onEnd` is called once, at
  // the end of the first pass, unless another Play comes first. An unknown name is logged once; it leaves the figure as
  // it is, calls `onEnd` at once and gives 0.
  float Play(std::string_view name, bool loop = false, float speed = 1, float mix = 0, Callback onEnd = {});
  // As Play, when the present pass and all that is queued have ended.
  float Queue(std::string_view name, bool loop = false, float speed = 1, float mix = 0, Callback onEnd = {});
  // Drops the animation and the queue without callbacks; the figure stands at rest.
  void Stop();
  // Moves the animation on, as the loop does every frame.
  void Advance(float seconds);

  // Empty when there is none. One that has ended keeps its name and its last pose.
  std::string_view AnimationName() const;
  bool IsLooping() const { return playing_.loop; }
  float Speed() const { return playing_.speed; }
  void SetSpeed(float speed) { playing_.speed = speed; }

  FigurePose Pose() const;
  // Where a bone of the rig, such as "head", "handRight" or "tray", is in the world now. Throws for an unknown one.
  Vec2 BonePosition(std::string_view bone) const;
  // The same for the bone's index in the rig.
  Vec2 BonePosition(int bone) const;
  // What the place of a bone follows from, as the figure stands now: kept, it gives the place that BonePosition gives
  // now, however the figure moves on meanwhile.
  struct BoneGlance {
    const FigureAnimation* animation = nullptr;
    float share = 0;
    const FigureAnimation* mixedFrom = nullptr;  // while it blends out of the animation before
    float mixedFromShare = 0;
    float weight = 0;
    Affine root;
    Affine toWorld;
  };
  BoneGlance Glance() const;
  static Vec2 BonePosition(int bone, const BoneGlance& glance);
  // From the pose's pixels to the world.
  virtual Affine PoseToWorld() const = 0;

  // Figures are drawn facing right; turning or scaling the node mirrors them too.
  bool mirrored = false;
  // Shows the figure from behind in the animations that have both views: standing and all kinds of work.
  bool turnedAway = false;
  bool visible = true;
  bool paused = false;
  // With the animation's name, at the end of each pass.
  Signal<std::string_view> onComplete;
  Signal<const AnimationEvent&> onEvent;

 protected:
  explicit Figure(Component& owner);

  template <class T>
  static void DescribeFigure(Type<T>& type) {
    type.Field("look", &Figure::lookName_)
        .Field("animation", &Figure::firstAnimation_)
        .Field("loop", &Figure::firstLoops_)
        .Field("mirrored", &Figure::mirrored)
        .Field("turnedAway", &Figure::turnedAway);
  }

  // For the owner's OnLoaded, OnEnable and OnDisable.
  void CheckNames() const;
  void StartRunning();
  void StopRunning();

 private:
  struct Playing {
    const FigureAnimation* animation = nullptr;
    bool loop = false;
    float speed = 1;
    float mix = 0;
    Callback onEnd;
  };

  void Begin(Playing playing);
  // False when a callback has started something else, or destroyed the figure.
  bool Report(const AnimationEvent* event);
  const Look* GetLook() const;
  const FigureAnimation& Animation() const;
  // Still blending out of the animation before.
  bool IsMixing() const;
  // Where the pose's bones hang from: the look's size, facing the figure's way.
  Affine PoseRoot() const;
  std::vector<Affine> PoseBones() const;

  Component& owner_;
  Callback step_;
  std::string lookName_;
  std::string firstAnimation_ = "idle";
  bool firstLoops_ = true;
  std::unique_ptr<Look> ownLook_;  // once a trait was set
  struct FoundLook {
    std::string name;
    const Look* look = nullptr;
  };
  mutable std::optional<FoundLook> foundLook_;  // the library's look of that name, not copied with the fields

  Playing playing_;
  Playhead playhead_;
  int plays_ = 0;
  std::deque<Playing> queue_;
  const FigureAnimation* mixedFrom_ = nullptr;
  float mixedFromShare_ = 0;
  float mixLeft_ = 0;
};

}  // namespace engine
