#pragma once

#include "engine/core/Ptr.h"
#include "framework/ui/panels/UIBind.h"

class StaffData;
namespace Korvel {
struct PersonConfig;
struct SkinConfig;
struct StaffConfig;
}  // namespace Korvel

// How every screen shows a staff member: portrait or bust, quality, name, job, rank and place of work. All of its
// widgets are optional.
class StaffFace : public UIBind {
 public:
  static void Describe(engine::Type<StaffFace>& type);
  // The first of the row's looks.
  static engine::Ptr<const Korvel::PersonConfig> PersonOf(const Korvel::StaffConfig& row);
  static void ShowJobIcon(engine::Ref<engine::Image> image, int job);

  // Somebody who need not be hired. Leaves the rank and the badge as they are.
  void Show(const Korvel::StaffConfig& row);
  // All about a hired staff member.
  void Show(const StaffData& staff);
  void ShowRank(int level, int star, int score);
  // The badge, which says where they work. A face without a `branchText` does not tell of branch stores.
  void ShowState(const StaffData& staff);
  void HideState();
  void SetGrey(bool grey);

 private:
  void ShowLook(const Korvel::SkinConfig& skin);

  engine::Ref<engine::Image> portrait, qualityFrame, namePlate, jobIcon;
  engine::Ref<engine::Image> bust;        // head and shoulders, drawn from the look
  engine::Ref<engine::Image> rays;        // behind the bust, in the colour of the quality
  engine::Ref<engine::Image> qualityTag;  // the tag that names the quality
  engine::Ref<engine::Label> nameText, levelText, scoreText, starText, workText, branchText, qualityText;
  engine::Ref<engine::Node> stateBadge;
};
