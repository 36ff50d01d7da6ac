#pragma once

#include "data/save/records/PraiseRecord.h"
#include "engine/core/Ptr.h"
#include "framework/ui/panels/UIBind.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
namespace Korvel {
struct CustomerConfig;
}

// One review in the praise panel: what the guest said and when, and, for a guest the handbook knows, its face, its
// favour level and the staff score that it wants. A tap on the face opens the guest's page of the handbook.
class PraiseRecordCell : public UIBind {
 public:
  static void Describe(engine::Type<PraiseRecordCell>& type);

  // `times`: how often the guest left it in a row; the time is of the latest.
  void SetRecordData(const PraiseRecord& value, int workStaffScore, int times = 1);
  void OnInfoDetail();

 private:
  void RefreshUI();

  engine::Ref<engine::Label> contentText;
  engine::Ref<engine::Label> timeText;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> customerIcon;
  engine::Ref<engine::Label> favoLvText;
  engine::Ref<engine::Label> favoScoreText;
  engine::Ref<engine::Node> customerNode;  // the face and the favour, for a guest that the handbook knows

  PraiseRecord record;
  engine::Ptr<const Korvel::CustomerConfig> _customerConfig;
  int _workStaffScore = 0;
  int _times = 1;
};
