// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/model/edit_session.h"

namespace vantrel {

// The value is stored before the signal, so slots read the new one; an unchanged value emits
// nothing, which ends any echo between session and windows.
void EditSession::setFileName(const QString& name) {
  if (name != fileName_) {
    fileName_ = name;
    emit fileNameChanged(name);
  }
}

void EditSession::setManualConfig(int state) {
  if (state != manualConfig_) {
    manualConfig_ = state;
    emit manualConfigChanged(state);
  }
}

void EditSession::showDataSet(int n) {
  if (n != shownDataSet_) {
    shownDataSet_ = n;
    emit shownDataSetChanged(n);
  }
}

}  // namespace vantrel
