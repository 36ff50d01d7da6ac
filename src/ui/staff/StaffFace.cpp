/*
 * Fills whichever staff widgets a template has bound, from a config row or from a hired member's
 * record. The record version of Show runs the row version first, then replaces name and look and
 * adds rank and work state. Most lookups that find nothing leave the widget as it was, so a reused
 * face can keep earlier content. The badge and its two labels are decided together in ShowState.
 */
#include "ui/staff/StaffFace.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/PersonRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/config/rows/WorkRows.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Texts.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/staff/StaffData.h"
#include "game/restaurant/facilities/FacilityEnums.h"

namespace {

constexpr int kWorkingText = 326;
constexpr int kWorkingUpstairsText = 343;

GameDataHelp& Tables() { return GameDataHelp::Instance(); }

// The labels are optional, so an unbound one is skipped here and callers need no check.
void SetText(engine::Ref<engine::Label> label, const std::string& text) {
  if (label) label->SetText(text);
}

// The colour that the kit's plates, rays and tags give a quality.
std::string_view ColourOf(int quality) { return quality == 3 ? "legend" : quality == 2 ? "epic" : "rare"; }

std::string KitSprite(std::string_view kind, int quality) {
  // Kind "plate" with quality 2 gives "ui_plate_epic". Quality 3 ends in "legend", and every other
  // value in "rare".
  return std::string("ui_").append(kind).append("_").append(ColourOf(quality));
}

// The tags are filled with the colour of the plates of the same quality.
const char* TagOf(int quality) {
  // The split matches ColourOf: 3, 2, then everything else. A new quality has to be added in both,
  // or tag and plate would differ in colour.
  return quality == 3 ? "ui_pill#F79433" : quality == 2 ? "ui_pill#A56BDE" : "ui_pill#4FA8E8";
}

// Every look also gives a head-and-shoulders sprite of the same name after this prefix.
constexpr std::string_view kBustPrefix = "portrait_";

}  // namespace

void StaffFace::Describe(engine::Type<StaffFace>& type) {
  type.Field("portrait", &StaffFace::portrait)
      .Field("qualityFrame", &StaffFace::qualityFrame)
      .Field("namePlate", &StaffFace::namePlate)
      .Field("jobIcon", &StaffFace::jobIcon)
      .Field("nameText", &StaffFace::nameText)
      .Field("levelText", &StaffFace::levelText)
      .Field("scoreText", &StaffFace::scoreText)
      .Field("starText", &StaffFace::starText)
      .Field("workText", &StaffFace::workText)
      .Field("branchText", &StaffFace::branchText)
      .Field("bust", &StaffFace::bust)
      .Field("rays", &StaffFace::rays)
      .Field("qualityTag", &StaffFace::qualityTag)
      .Field("qualityText", &StaffFace::qualityText)
      .Field("stateBadge", &StaffFace::stateBadge);
}

engine::Ptr<const Korvel::PersonConfig> StaffFace::PersonOf(const Korvel::StaffConfig& row) {
  // The result can be null for an unknown id, which Show tests before it reads a skin.
  return Tables().GetPersonConfigById(row.res_id[0]);
}

void StaffFace::ShowJobIcon(engine::Ref<engine::Image> image, int job) {
  if (const auto row = Tables().GetJobConfigById(job)) EngineEx::SetSprite(image, row->ico);
}

void StaffFace::Show(const Korvel::StaffConfig& row) {
  ShowJobIcon(jobIcon, row.job);
  // A name id of 0 or less means no text, and the label stays as it is.
  if (row.name > 0) SetText(nameText, engine::Texts::Get(row.name));
  const auto person = PersonOf(row);
  // The look is reached in two steps, from the row's first person to that person's first skin. If
  // either is missing, portrait and bust are left alone.
  if (const auto skin = person ? Tables().GetSkinConfigById(person->skin[0]) : nullptr) ShowLook(*skin);
  if (const auto quality = Tables().GetStaffQualityConfigById(row.quality)) {
    EngineEx::SetSprite(qualityFrame, quality->picture);
    if (quality->name > 0) SetText(qualityText, engine::Texts::Get(quality->name));
  }
  // These three sprites come from the quality number itself, so they are set even when the quality
  // table has no row for it.
  EngineEx::SetSprite(namePlate, KitSprite("plate", row.quality));
  EngineEx::SetSprite(rays, KitSprite("rays", row.quality));
  EngineEx::SetSprite(qualityTag, TagOf(row.quality));
}

void StaffFace::ShowLook(const Korvel::SkinConfig& skin) {
  EngineEx::SetSprite(portrait, skin.icon);
  // A res of "chef" would load "portrait_chef". An empty one leaves the bust unchanged.
  if (bust && !skin.res.empty()) EngineEx::SetSprite(bust, std::string(kBustPrefix).append(skin.res));
}

void StaffFace::Show(const StaffData& staff) {
  // This has to run first, because it writes the row's name and look, which the lines below
  // replace with the member's own.
  Show(*staff.StaffConfig());
  // A generated staff member has a name and a look of their own.
  SetText(nameText, staff.Name());
  if (const auto skin = staff.SkinConfig()) ShowLook(*skin);
  ShowRank(staff.Level(), staff.Star(), staff.Score());
  ShowState(staff);
}

void StaffFace::ShowRank(int level, int star, int score) {
  SetText(levelText, engine::Format("Lv {0}", level));
  SetText(starText, std::to_string(star));
  SetText(scoreText, std::to_string(score));
}

void StaffFace::ShowState(const StaffData& staff) {
  // A member posted at a branch says so, where the face has the words; the badge never stands empty.
  const bool inBranch = branchText && staff.IsBranchWork();
  // The badge needs a label that can speak for it. A working member on a face with neither label
  // gets no badge, while one at a branch shows it if branchText is bound.
  if (stateBadge) stateBadge->SetActive((staff.IsWork() && workText) || inBranch);
  if (branchText) branchText->GetNode().SetActive(inBranch);
  // The two labels exclude each other: at a branch workText gives way. Without branchText,
  // inBranch is false, so a working member still shows workText.
  if (workText) workText->GetNode().SetActive(staff.IsWork() && !inBranch);
  // The wording changes only if there is a post. Its first region decides between the upstairs
  // text and the ordinary one.
  if (const auto post = staff.WorkCfg()) {
    const bool upstairs = post->region[0] == static_cast<int>(RestaurantRegion::SecondFloor);
    SetText(workText, engine::Texts::Get(upstairs ? kWorkingUpstairsText : kWorkingText));
  }
}

void StaffFace::HideState() {
  if (stateBadge) stateBadge->SetActive(false);
}

void StaffFace::SetGrey(bool grey) {
  // Plate, tag and job icon keep their colours. Passing false undoes the grey on the same four
  // images.
  for (const auto& image : {portrait, qualityFrame, bust, rays}) {
    if (image) image->SetGrey(grey);
  }
}
