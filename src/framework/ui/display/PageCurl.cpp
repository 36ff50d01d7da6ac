/*
 * Plays a page turn over live content. `Turn` captures the screen under `Page()`, reports 0, then
 * moves `ratio_` frame by frame, while `Draw` derives the fold from that ratio. Nothing is drawn
 * without the texture, so dropping it ends the effect, at the end of a turn or on disabling.
 */
#include "framework/ui/display/PageCurl.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiSpace.h"

void PageCurl::Describe(engine::Type<PageCurl>& type) {
  type.Base<Widget>()
      .Field("m_scale", &PageCurl::m_scale)
      .Field("m_turnTime", &PageCurl::m_turnTime)
      .Field("m_empty", &PageCurl::m_empty)
      .Action("ExecuteTurnPage", &PageCurl::ExecuteTurnPage);
}

void PageCurl::TurnPage(Progress callback) { forwardTurn_ = StartRoutine(Turn(true, std::move(callback))); }

void PageCurl::ReturnTurnPage(Progress callback) { StartRoutine(Turn(false, std::move(callback))); }

void PageCurl::OnDisable() {
  forwardTurn_.Stop();
  m_renderTexture.reset();
}

engine::Rect PageCurl::Page() const {
  engine::Rect page = GetRect().LocalRect();
  // Keeps the page at least 1 high: one 150 high, less 178, would otherwise turn upside down.
  page.max.y = std::max(page.min.y + 1, page.max.y - m_empty);
  return page;
}

engine::Routine PageCurl::Turn(bool forward, Progress callback) {
  m_renderTexture.reset();
  const auto scale = static_cast<float>(m_scale);
  const engine::Rect onScreen = engine::UiSpace::ToScreen(GetNode().LocalToWorld().Bounds(Page()));
  // Screen y grows upwards but picture rows count from the top: on a screen 1000 high, a page
  // whose top is at 900 starts at row 100, before scaling.
  const glm::ivec2 topLeft = glm::round(engine::Vec2(onScreen.min.x, engine::Screen::kHeight - onScreen.max.y) * scale);
  const glm::ivec2 size = glm::round((onScreen.max - onScreen.min) * scale);
  auto picture =
      engine::Texture::From(engine::Camera::CaptureScreen(scale).Cropped(topLeft.x, topLeft.y, size.x, size.y));
  if (forward) co_await engine::NextFrame();

  m_renderTexture = std::move(picture);
  if (callback) callback(0);
  for (float elapsed = 0; elapsed < m_turnTime;) {
    elapsed += engine::Time::DeltaTime();
    // Set before the first wait, so the new picture is not drawn with the last turn's ratio. The
    // clamp makes the final value exactly 1, or 0 for a return.
    ratio_ = engine::Clamp01(forward ? elapsed / m_turnTime : 1 - elapsed / m_turnTime);
    co_await engine::NextFrame();
  }
  m_renderTexture.reset();
  if (callback) callback(1);
}

// The page folds over along a line that runs from its right edge to its left, and shows its blank back.
void PageCurl::Draw(engine::DrawList& list, const engine::WidgetContext& context) {
  constexpr float kShadowWidth = 24;
  if (!m_renderTexture) return;
  const engine::Rect page = Page();
  const float fold = std::lerp(page.max.x, page.min.x, ratio_);
  const auto band = [&](float left, float right) {
    return engine::Rect{{std::max(left, page.min.x), page.min.y}, {std::min(right, page.max.x), page.max.y}};
  };

  list.SetEffect(context.effect);
  list.PushClip(band(page.min.x, fold));
  list.DrawTexture(m_renderTexture, page, {1, 1, 1, context.alpha});
  list.PopClip();
  list.FillRect(band(fold, fold + kShadowWidth), {0, 0, 0, 0.2f * context.alpha});
  // The back is as wide as the part peeled off: on a page from 0 to 100 at ratio 0.25 the fold is
  // at 75 and the back covers 50 to 75. Past halfway, `band` cuts it at the page's left edge.
  list.FillRect(band(2 * fold - page.max.x, fold), {1, 0.96f, 0.88f, context.alpha});
}
