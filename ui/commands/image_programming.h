// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QWidget;
#include <utility>
#include <vector>

#include "config/timer_image.h"
#include "link/block_writes.h"
#include "link/image_transfer.h"
#include "ui/dialogs/progress_window.h"

namespace vantrel {

class PortHandle;
class SerialPort;

// "Program!": the timer's own image comes first: it is
// kept as a backup, and it tells which bytes need writing at all. Only
// those are written, joined into blocks, and then the whole image is read
// back and compared, since nothing on the line checks the bytes. One
// progress window shows the three phases; every failure after the backup
// says where the backup is, so that what the timer held is never lost.
class ImageProgramming {
 public:
  // `port` is the open port of `handle`; boxes open on `owner`; the backup
  // is named after `madeFor`, the file the window holds (empty for none).
  ImageProgramming(QWidget* owner, PortHandle& handle, SerialPort& port, QString madeFor)
      : owner_(owner), handle_(handle), port_(port), madeFor_(std::move(madeFor)) {}

  // Given what the timer holds, the image to program instead of the whole
  // of `wanted`, or none to write nothing.
  using Choice = std::function<std::optional<TimerImage>(const TimerImage& held)>;

  // Programs `wanted`; ends with the port closed and one box shown. True
  // when the timer was read back holding `wanted`.
  bool run(const TimerImage& wanted);
  // As run(), but once the timer is read and its backup kept, `choose`
  // decides what is written; nothing is asked when the timer already holds
  // `wanted`. Ends with the port closed, and one box shown unless nothing
  // was chosen. True when the timer was read back holding what was chosen.
  bool review(const TimerImage& wanted, const Choice& choose);

 private:
  // The timer's image, read and kept as a backup; false once a failure was
  // shown.
  bool readHeld(TimerImage& held);
  // Writes the bytes in which `chosen` differs from `held`, reads back and
  // compares; `wanted` is the window's image, of which `chosen` may keep
  // only some fields.
  bool programOver(const TimerImage& held, const TimerImage& chosen, const TimerImage& wanted);
  void showProgressWindow();
  // A whole-image read under the progress window, which opens once the
  // timer has answered the first command.
  TransferResult readImage(TimerImage& image, const char* status);
  BlockWrites writeBlocks(const TimerImage& wanted, const std::vector<ImageBlock>& blocks);
  // Nothing is written when the backup cannot be kept.
  bool keepBackup(const TimerImage& stored);
  QString reason(TransferResult result) const;
  static QString partlyWritten(const BlockWrites& written, int total);
  static QString fieldsLeft(const TimerImage& chosen, const TimerImage& wanted);
  void complete(const QString& detail);
  void fail(const QString& text, const QString& detail, bool detailIsList = false);

  QWidget* owner_;
  PortHandle& handle_;
  SerialPort& port_;
  QString madeFor_;
  ProgressWindow progress_{ProgressWindow::Programming};
  QString backupNote_;
};

}  // namespace vantrel
