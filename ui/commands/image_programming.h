// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <utility>

#include "config/timer_image.h"
#include "link/program_image.h"
#include "ui/dialogs/progress_window.h"

class QWidget;

namespace vantrel {

class PortHandle;
class SerialPort;

// "Program!" from the window: the link's programming with the backup kept
// beside the command-line tool's, under one progress window that shows the
// three phases, and the outcome in one box. Every failure after the backup
// says where the backup is, so that what the timer held is never lost.
class ImageProgramming {
  Q_DECLARE_TR_FUNCTIONS(vantrel::ImageProgramming)

 public:
  // `port` is the open port of `handle`; boxes open on `owner`; the backup
  // is named after `madeFor`, the file the window holds (empty for none).
  ImageProgramming(QWidget* owner, PortHandle& handle, SerialPort& port, QString madeFor)
      : owner_(owner), handle_(handle), port_(port), madeFor_(std::move(madeFor)) {}

  // Given what the timer holds, the image to program instead of the whole
  // of `wanted`, or none to write nothing.
  using Choice = decltype(ProgramSteps::choose);

  // Programs `wanted`; ends with the port closed and one box shown. True
  // when the timer was read back holding `wanted`.
  bool run(const TimerImage& wanted) { return program(wanted, {}); }
  // As run(), but once the timer is read and its backup kept, `choose`
  // decides what is written; nothing is asked when the timer already holds
  // `wanted`. Ends with the port closed, and one box shown unless nothing
  // was chosen. True when the timer was read back holding what was chosen.
  bool review(const TimerImage& wanted, const Choice& choose) { return program(wanted, choose); }

 private:
  bool program(const TimerImage& wanted, const Choice& choose);
  // Nothing is written when the backup cannot be kept.
  bool keepBackup(const TimerImage& stored);
  bool present(const ProgramOutcome& programming, const TimerImage& wanted);
  QString reason(TransferResult result) const;
  static QString partlyWritten(const TransferOutcome& written);
  static QString fieldsLeft(const TimerImage& chosen, const TimerImage& wanted);
  void complete(const QString& detail);
  void fail(const QString& text, const QString& detail, bool detailIsList = false);
  void endQuietly();

  QWidget* owner_;
  PortHandle& handle_;
  SerialPort& port_;
  QString madeFor_;
  ProgressWindow progress_{ProgressWindow::Programming, owner_};
  QString backupNote_;
  QString backupFailure_;
};

}  // namespace vantrel
