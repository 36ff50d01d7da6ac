#pragma once

#include "data/save/GameDataEntity.h"

namespace Core {
enum class EGuideStepState { None, Start, Done, End };
}

// Where the guide manager keeps its progress.
class IGuideData {
 public:
  virtual void SaveGuide(int guideId, int stepId, Core::EGuideStepState state) = 0;
  // The last step that was saved; 0 for none.
  virtual int GetStepId(int guideId) const = 0;
  virtual Core::EGuideStepState GetStepState(int guideId, int stepId) const = 0;
  // The first guide that was begun, can be resumed and has steps left; 0 for none.
  virtual int GetUnfinishedGuideId() const = 0;

 protected:
  ~IGuideData() = default;
};

// The tutorial's progress.
class GuideGameData : public Section<GuideGameData>, public IGuideData {
 public:
  static void Describe(engine::Type<GuideGameData>& type);

  void OnLoad() override;
  void OnDailyResetData() override { SetDirty(); }

  void SaveGuide(int guideId, int stepId, Core::EGuideStepState state) override;
  int GetStepId(int guideId) const override { return guideStepMap.Get(guideId); }
  Core::EGuideStepState GetStepState(int guideId, int stepId) const override;
  int GetUnfinishedGuideId() const override;

  engine::OrderedMap<std::string, Core::EGuideStepState> guideMap;  // by "<guide>_<step>"
  IntMap guideStepMap;
};
