#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Widget.h"

// Turns a page: it freezes what is drawn beneath its rectangle, and peels that picture away or lays it back.
class PageCurl : public engine::Widget {
 public:
  // Hears 0 once the picture is up, when what lies beneath can change unseen, and 1 when the turn has ended.
  using Progress = engine::Delegate<void(int)>;

  static void Describe(engine::Type<PageCurl>& type);

  void TurnPage(Progress callback);
  void ExecuteTurnPage() { TurnPage({}); }
  void ReturnTurnPage(Progress callback);
  // From 0, flat, to 1, turned away.
  float Ratio() const { return ratio_; }

  void Draw(engine::DrawList& list, const engine::WidgetContext& context) override;

 protected:
  void OnDisable() override;

 private:
  engine::Rect Page() const;
  engine::Routine Turn(bool forward, Progress callback);

  int m_scale = 1;  // pixels of the picture for each design pixel
  float m_turnTime = 1;
  float m_empty = 178;  // the height at the top that stays live
  std::shared_ptr<engine::Texture> m_renderTexture;
  engine::RoutineHandle forwardTurn_;
  float ratio_ = 0;
};
