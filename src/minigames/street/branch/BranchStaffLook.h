#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
class Label;
class Node;
}  // namespace engine
class StaffData;
struct BranchStoreData;

// What the branch screens share.
namespace BranchView {
inline constexpr int kPanelLayer = 11;
inline constexpr int kLockedSlotText = 1113;
inline constexpr int kPerMinuteText = 1158;
inline constexpr int kBonusText = 1159;
inline constexpr int kHangUpText = 1501;
inline constexpr int kEarningsText = 1502;
inline constexpr int kFinishMapText = 9030;

// The name of the store's street map.
std::string StoreName(const BranchStoreData& store);
void SetActive(const engine::Ref<engine::Node>& node, bool on);
void SetText(const engine::Ref<engine::Label>& label, const std::string& text);
}  // namespace BranchView

// How the branch screens draw a staff member: name, head, quality frame, score and the icon of their character. Any
// of the widgets may be missing.
struct BranchStaffLook {
  engine::Ref<engine::Label> name, score;
  engine::Ref<engine::Image> portrait, quality, fetter;

  void Show(const StaffData& staff) const;
};
