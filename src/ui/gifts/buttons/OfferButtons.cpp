#include "ui/gifts/buttons/FuncButtons.h"

// TODO(gifts): a pass's button opens PassportPanel for its pass
void PassportButton::OnTap() {}

// TODO(gifts): an activity's button opens ADGiftPanel for its activity
void ADGiftButton::OnTap() {}

// TODO(gifts): an activity's button opens NewbieGiftPanel for its activity
void NewbieGiftButton::OnTap() {}

// TODO(gifts): an activity's button opens GoldCatPanel for its activity
void FortuneCatButton::OnTap() {}
