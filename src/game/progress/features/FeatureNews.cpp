#include "game/progress/features/FeatureNews.h"

#include <utility>

#include "framework/core/events/MsgType.h"

void FeatureNews::Announce(int featureId, bool isEcho) {
  // A listener may open another feature while it hears this one.
  const bool outer = std::exchange(echo, isEcho);
  game::event().Send(MsgType::FuncOpen, featureId);
  echo = outer;
}
