// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace vantrel {

// The words of the boxes that reading, programming and live positioning
// alike end in, each translated in this one place so that the same failure
// reads the same whichever command met it.
class TransferWords {
  Q_DECLARE_TR_FUNCTIONS(vantrel::TransferWords)

 public:
  static QString readError();
  static QString writeError();
  static QString verifyError();
  static QString connectionError();
  // Said when a read back fails after the write went through.
  static QString readBackNote();
};

}  // namespace vantrel
