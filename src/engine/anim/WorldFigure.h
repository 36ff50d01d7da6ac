#pragma once

#include <optional>

#include "engine/anim/Figure.h"
#include "engine/render/DrawEffect.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

// A person in the world, with its feet on the node: the template element <Figure look="chef_1" animation="cook"/>.
class WorldFigure : public Renderer, public Figure {
 public:
  static void Describe(Type<WorldFigure>& type);

  WorldFigure() : Figure(static_cast<Component&>(*this)) {}

  using Renderer::GetNode;
  Affine PoseToWorld() const override { return PixelsToWorld(); }
  Rect WorldBounds() const override;
  void Draw(DrawList& list) override;

  Color color;
  DrawEffect effect = DrawEffect::None;

 protected:
  void OnLoaded() override { CheckNames(); }
  void OnEnable() override { StartRunning(); }
  void OnDisable() override { StopRunning(); }
};

// A figure frozen in one pose, such as an after-image.
class FigureSnapshot : public Renderer {
 public:
  static void Describe(Type<FigureSnapshot>& type);

  Rect WorldBounds() const override;
  void Draw(DrawList& list) override { pose.Draw(list, PixelsToWorld(), color); }

  FigurePose pose;
  Color color;
};

// Keeps its node on a bone of a figure: <BoneFollower figure="#body" bone="tray"/> carries dishes on a waiter's tray.
// While nothing that shows hangs on it and no frame is drawn, it only notes where the bone is at each frame, and moves
// there once something looks (the CatchUp phase): the same place, without posing the figure in every frame.
class BoneFollower : public Component {
 public:
  static void Describe(Type<BoneFollower>& type);

  // Whether something that shows hangs on the node, so that the node follows in every frame. Catches up at once.
  void Carry(bool carries);

  Ref<Figure> figure;
  std::string bone;  // looked up once, at the first frame

 protected:
  void OnLoaded() override;
  // Follows in the Followers phase, once the figure is posed.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Follow();
  // Moves to where the bone was at the last frame, if the node has not followed since.
  void CatchUp();

  // Not copied with the fields.
  int boneIndex_ = -1;
  bool carries_ = false;
  struct Due {
    Figure::BoneGlance bone;
    float z = 0;
    std::optional<Node::Frame> parent;
  };
  std::optional<Due> due_;
};

}  // namespace engine
