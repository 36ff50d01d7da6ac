#pragma once

#include <optional>

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"
#include "framework/ui/panels/BaseUI.h"
#include "game/guide/GuideStep.h"

namespace engine {
class Button;
class Label;
class UiFigure;
}  // namespace engine
namespace Korvel {
struct GuideStepConfig;
struct GuideDialogueConfig;
}  // namespace Korvel

namespace Core {

class GuideTargetCollect;

enum class EGuideDialogue { Guider = 1, Bubble = 2 };

// Stops the taps on its node except those inside `target`, which reach what lies below.
class GuideUIPenetrate : public engine::Widget, public engine::TapFilter {
 public:
  static void Describe(engine::Type<GuideUIPenetrate>& type);

  std::optional<engine::Rect> TapArea() const override;
  bool StopsTapAt(engine::Vec2 screen) const override;

  engine::Ref<engine::RectTransform> target;
};

// The dimmed screen with a hole around the step's target. Only the target can be tapped through it.
class IGuideShape : public engine::Widget {
 public:
  static void Describe(engine::Type<IGuideShape>& type);

  virtual EGuideShape Type() const = 0;
  // Cuts the hole around `target`, or around `rect3D` placed over it when the collect marks it as in the world.
  void SetTarget(engine::Node& target, const GuideTargetCollect* collect);
  // The rectangle inside which taps reach what lies below.
  engine::Ref<engine::RectTransform> HoleTarget() const { return target; }
  // The hole's middle, in the shape's pixels.
  engine::Vec2 Center() const { return center; }

  engine::Ref<engine::RectTransform> rect3D;  // stands in for a target in the world
  float shrinkTime = 0.3f;

 protected:
  void Play();
  // Reads where the target is now: it may move, or be laid out only after it registered.
  void Measure();
  virtual void OnMeasure(const std::array<engine::Vec2, 4>& /*corners*/) {}
  virtual void OnPlay() {}
  void Draw(engine::DrawList& list, const engine::WidgetContext& context) override;
  // The shade covers the whole window, also beside the screen.
  bool CoversWindow(const engine::Rect& /*world*/) const override { return true; }
  void DrawOverWindow(engine::DrawList& list, const engine::WidgetContext& context, const engine::Rect& reach) override;
  // The hole in the canvas's pixels: what is drawn around.
  virtual engine::Rect Hole() const = 0;
  virtual void DrawHoleEdge(engine::DrawList& /*list*/, const engine::Rect& /*hole*/, float /*alpha*/) {}

  // The target's four corners in canvas pixels: lower left, upper left, upper right, lower right.
  std::array<engine::Vec2, 4> TargetCorners() const;
  std::array<engine::Vec2, 4> CanvasCorners() const;

  engine::Ref<engine::RectTransform> target;
  engine::Vec2 center{0, 0};
  engine::Color dim{0, 0, 0, 0.6f};

 private:
  void Update3DSize(engine::Node& target, const GuideTargetCollect& collect);
  engine::Ref<GuideUIPenetrate> Penetrate();
  // Shades `all`, in the shape's pixels, around the hole.
  void Shade(engine::DrawList& list, const engine::WidgetContext& context, const engine::Rect& all);
};

// A round hole that closes in from beyond the screen's corners to the target's diagonal.
class GuideShapeCircle : public IGuideShape {
 public:
  static void Describe(engine::Type<GuideShapeCircle>& type);
  EGuideShape Type() const override { return EGuideShape::Circle; }

  float radius = 0;
  float highlightOffset = 10;
  float curRadius = 0;

 protected:
  void OnMeasure(const std::array<engine::Vec2, 4>& corners) override;
  void OnPlay() override;
  void Update() override;
  engine::Rect Hole() const override;
  void DrawHoleEdge(engine::DrawList& list, const engine::Rect& hole, float alpha) override;

 private:
  float shrinkVelocity = 0;
};

// A rectangular hole that closes in to the target's rectangle and a margin.
class GuideShapeRect : public IGuideShape {
 public:
  static void Describe(engine::Type<GuideShapeRect>& type);
  EGuideShape Type() const override { return EGuideShape::Rect; }

  float targetOffsetX = 0, targetOffsetY = 0;
  float highlightOffset = 10;
  float currentOffsetX = 0, currentOffsetY = 0;

 protected:
  void OnEnable() override { Play(); }
  void OnMeasure(const std::array<engine::Vec2, 4>& corners) override;
  void OnPlay() override;
  void Update() override;
  engine::Rect Hole() const override;
  void DrawHoleEdge(engine::DrawList& list, const engine::Rect& hole, float alpha) override;

 private:
  float shrinkVelocityX = 0, shrinkVelocityY = 0;
};

// No hole is drawn, yet taps still pass only inside the target.
class GuideShapeNone : public IGuideShape {
 public:
  EGuideShape Type() const override { return EGuideShape::None; }

 protected:
  engine::Rect Hole() const override { return {}; }
  void Draw(engine::DrawList& /*list*/, const engine::WidgetContext& /*context*/) override {}
};

// What points at the target: a finger beside it, or an arrow.
class IGuideFinger : public engine::Component {
 public:
  static void Describe(engine::Type<IGuideFinger>& type);

  virtual void ShowFinger(GuideStep& step, engine::Node* target);
  // Stays over its target, which may move or be laid out after it registered.
  void LateUpdate() override;

  engine::Ref<engine::Node> finger;  // carries the picture; the first child when unset
  float interval = 5;
  // Where the picture points, from its middle: a finger on its target, beside none of its sides, touches the target's
  // middle with it. A large target, such as a card among others, is pointed at so, where a finger at its edge would
  // stand over its neighbours.
  engine::Vec2 tip{0, 0};

 protected:
  void Awake() override;
  virtual void OnShow();

  engine::Ref<engine::Node> target;
  engine::Vec2 fingerSize{0, 0};
  int fingerRotation = 0;
  bool showsFinger = false;
};

class GuideFinger : public IGuideFinger {};

class GuideArrow : public IGuideFinger {
 public:
  void ShowFinger(GuideStep& step, engine::Node* target) override;
};

// Chooses between the finger and the arrow.
class GuideFingerManager : public engine::Component {
 public:
  static void Describe(engine::Type<GuideFingerManager>& type);
  void ShowGuideFinger(GuideStep& step, engine::Node* target);
  void Hide();

  engine::Ref<GuideFinger> finger;
  engine::Ref<GuideArrow> arrow;
};

// A box in which the guide character speaks during a step.
class IGuideDialogue : public engine::Component {
 public:
  static void Describe(engine::Type<IGuideDialogue>& type);

  virtual EGuideDialogue Type() const = 0;
  void Show(GuideStep& step);
  const engine::Ref<engine::Label>& Words() const { return txtDesc; }

 protected:
  virtual void OnShow() {}

  engine::Ref<engine::Label> txtName, txtDesc;
  engine::Ref<engine::UiFigure> portrait;  // the speaker, in the look that the row names
  engine::Ptr<const Korvel::GuideStepConfig> stepCfg;
  engine::Ptr<const Korvel::GuideDialogueConfig> cfg;
};

// Rosa's box. It grows upward with her words, so that a long tip keeps the box's padding and its hint below it.
class GuiderDialogue : public IGuideDialogue {
 public:
  EGuideDialogue Type() const override { return EGuideDialogue::Guider; }

 protected:
  void OnShow() override;

 private:
  std::optional<float> restHeight_;  // the template's height, the least that the box has
};

class BubbleDialogue : public IGuideDialogue {
 public:
  EGuideDialogue Type() const override { return EGuideDialogue::Bubble; }
};

// The root of an extra object that a step places under the overlay.
class IGuideComp : public engine::Component {
 public:
  void Show(GuideStep& step);

 protected:
  virtual void OnShow() {}
  int stepId = 0;
};

// Ends the step that waits for it at the market board's first match.
class MarketHandMoveComp : public IGuideComp {
 protected:
  void OnShow() override;
  void OnDisable() override;

 private:
  void OnMarketMatch();
};

// Something shown with the steps of one `type`. None exists yet.
class IGuideStepBehavior : public engine::Component {
 public:
  virtual int Type() const = 0;
  virtual void Show(GuideStep& /*step*/) {}
  virtual void DoEnd() {}
};

// A target that is no button, and says by itself when the player has acted on it.
class IGuideHandleAction {
 public:
  virtual void AddListener(engine::Callback action) = 0;
  virtual void RemoveListener(const engine::Callback& action) = 0;

 protected:
  ~IGuideHandleAction() = default;
};

// Marks a tappable prop of a guide step.
class GuideCompClick : public engine::Component {};

// The overlay of a running guide step: it darkens the screen around the step's target, points at it, lets only it be
// tapped, shows the guide character's words, and tells the step when the player has acted.
class GuideView : public engine::Component {
 public:
  static void Describe(engine::Type<GuideView>& type);
  // The overlay that exists, or null.
  static engine::Ref<GuideView> Instance();

  // Shows `step` around its target, which may be null.
  void Show(GuideStep& step);
  // The player has acted on the target.
  void DoneStep();
  void OnTapBtnScreen();
  void OnTapSkipGuide();
  void OnTapBtnCloseGuide();
  // The back key closes a step that may be skipped, and is held during a forced one.
  void OnBackKey();
  // The step has ended: its target is let go.
  void DoEnd();
  // Shows nothing and blocks every tap, as between guides.
  void Reset();
  // A tap that the overlay kept from the game: it says why, so that a held tap never looks like a dead game.
  void OnBlockedTap();
  // Says why a tap was held: she points at where to tap, or she is speaking.
  void ShowBlockedHint(bool points);
  // Whether the press that is being answered landed on her words (her box or speech bubble), or the step shows none.
  bool IsPressOnHerWords() const;
  // Whether its Skip or Later shows: the way out that the screen offers while it does.
  bool OffersAWayOut() const {
    return (btnSkip && btnSkip->IsActiveInHierarchy()) || (btnCloseGuide && btnCloseGuide->IsActiveInHierarchy());
  }

  engine::Node* target() const;
  const Korvel::GuideStepConfig* cfg() const;
  int StepId() const { return stepId; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;

 private:
  void UpdateView();
  void ShowFinger();
  void ShowShape();
  void ShowDialogue();
  void PlaceButtons();
  bool IsShowingWords() const;
  // Rosa's box is as tall as her words ask, at least as the template makes it; where that would bring it or the buttons
  // in it onto what the step points at, it is only as tall as her words need, its lower edge kept.
  void FitBox();
  void ShowBehaviour();
  void ShowComp();
  void PlayActions();
  void UpdateTargetAction();
  void RemoveListeners();
  bool IsCurrentStep() const;
  // Her words give a short start, to say where they are.
  void PunchWords();
  // Later or Skip has been used: the player knows what they do.
  void NoteWaysRead();

  engine::Ref<engine::Node> forbidTouch;
  engine::Ref<GuideFingerManager> fingerManager;
  engine::Ref<engine::Node> btnSkip, btnCloseGuide, btnScreen;
  engine::Ref<engine::Node> screenHint;  // says that a tap anywhere goes on, while one does
  engine::Ref<engine::Node> waysHint;    // says what Later and Skip do
  engine::Ref<engine::Node> compRoot;
  engine::Ref<engine::Node> blockedHint;  // says why a tap went nowhere
  engine::Ref<engine::Label> blockedText;
  engine::Ref<engine::Node> dim;  // over the screen while her words hold all of it
  engine::List<engine::Ref<IGuideDialogue>> guideDialogues;
  engine::List<engine::Ref<IGuideShape>> guideShapes;
  engine::List<engine::Ref<IGuideStepBehavior>> guideBehaviors;
  engine::Ref<IGuideStepBehavior> behavior;
  engine::Ref<engine::Node> guideCompObj;
  engine::Ref<GuideUIPenetrate> closeGuideUIPenetrate;

  GuideStep* step = nullptr;  // the guide manager's single step, reused for every step
  int stepId = 0;
  int playedStepId = 0;        // the step whose story and actions have played; 0 once it ends
  double wordsShownAt = -1e9;  // real time at which the step now shown first showed
  // They came by themselves, not in answer to a tap: a press that begins in their first moment is kept and does
  // nothing, so that they are read from their start.
  bool cameByThemselves = false;
  bool saidFirstLine = false;  // the lesson now running has shown its first line
  engine::Ref<engine::Button> hookedButton;
  IGuideHandleAction* hookedAction = nullptr;
  bool isCollected = false;
  engine::Vec2 buttonsInBox;  // where the template puts Later and Skip in Rosa's box, from its top right corner
};

}  // namespace Core

// The panel that carries the guide's overlay. It has no behaviour of its own.
class GuidePanel : public Korvel::BaseUI {};
