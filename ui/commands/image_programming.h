// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;
#include <utility>
#include <vector>

#include "config/timer_image.h"
#include "link/block_writes.h"
#include "link/image_transfer.h"
#include "ui/windows/progress_window.h"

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

  // Programs `wanted`; ends with the port closed and one box shown. True
  // when the timer was read back holding `wanted`.
  bool run(const TimerImage& wanted);

 private:
  // A whole-image read under the progress window, which opens once the
  // timer has answered the first command.
  TransferResult readImage(TimerImage& image, const char* status);
  BlockWrites writeBlocks(const TimerImage& wanted, const std::vector<ImageBlock>& blocks);
  // Nothing is written when the backup cannot be kept.
  bool keepBackup(const TimerImage& stored);
  QString reason(TransferResult result) const;
  static QString partlyWritten(const BlockWrites& written, int total);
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
