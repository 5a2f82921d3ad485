// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace vantrel {

// Keeps Alt+letter out of the text fields: the keys are the buttons'
// mnemonics, and a letter that names no button is no text either. Ctrl+Alt
// passes, for it is AltGr on some systems and types characters there.
class AltLetterGuard : public QObject {
  Q_OBJECT

 public:
  // Guards every text field of the program for as long as `owner` lives.
  static void installFor(QObject* owner);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit AltLetterGuard(QObject* owner);
};

}  // namespace vantrel
