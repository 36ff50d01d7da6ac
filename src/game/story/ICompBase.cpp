/*
 * Ties a story widget to its manager so that Finish can report its end; before Show, Finish does
 * nothing.
 */
#include "game/story/ICompBase.h"

void ICompBase::Show(ICompManager& manager, int mainConfigId, int configId) {
  _manager = &manager;
  _mainConfigId = mainConfigId;
  _configId = configId;
  OnShow();
}

void ICompBase::Finish() {
  if (_manager) _manager->FinishComp(_mainConfigId, *this);
}
