// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/image_programming.h"

#include <QDialog>
#include <QDir>
#include <chrono>
#include <filesystem>

#include "config/backup_store.h"
#include "config/image_difference.h"
#include "config/printable_text.h"
#include "link/block_writes.h"
#include "link/changed_blocks.h"
#include "link/timer_protocol.h"
#include "ui/commands/file_path.h"
#include "ui/commands/image_transfers.h"
#include "ui/commands/port_handle.h"
#include "ui/commands/transfer_failure.h"
#include "ui/services/message_box_service.h"
#include "ui/services/stop_signal_watcher.h"
#include "ui/widgets/number_text.h"

namespace vantrel {

namespace {

QString shownPath(const std::filesystem::path& path) {
  return QDir::toNativeSeparators(QString::fromStdString(PrintablePath(path)));
}

}  // namespace

bool ImageProgramming::run(const TimerImage& wanted) {
  TimerImage held;
  return readHeld(held) && programOver(held, wanted, wanted);
}

// The port stays open while the user chooses, so that nothing else can
// write the timer between the read and the writes; the progress window goes
// meanwhile, since it holds the window the choice is made over disabled.
bool ImageProgramming::review(const TimerImage& wanted, const Choice& choose) {
  TimerImage held;
  if (!readHeld(held)) {
    return false;
  }
  if (held == wanted) {
    return programOver(held, wanted, wanted);
  }
  progress_.close();
  const std::optional<TimerImage> chosen = choose(held);
  if (!chosen) {
    handle_.closePort();
    return false;
  }
  return programOver(held, *chosen, wanted);
}

bool ImageProgramming::readHeld(TimerImage& held) {
  if (const TransferResult read = readImage(held, "Read eeprom"); read != TransferResult::Done) {
    fail("Read Error", reason(read) + '\n' + NothingWritten);
    return false;
  }
  return keepBackup(held);
}

bool ImageProgramming::programOver(const TimerImage& held, const TimerImage& chosen,
                                   const TimerImage& wanted) {
  const std::vector<ImageBlock> blocks = ChangedBlocks(held, chosen);
  if (blocks.empty()) {
    complete("The timer already held these values: nothing was written.");
    return true;
  }
  const BlockWrites written = writeBlocks(chosen, blocks);
  if (written.stopped) {
    // The program is ending: every block begun is whole, and no one is
    // left to read a box.
    progress_.close();
    handle_.closePort();
    return false;
  }
  if (written.result != TransferResult::Done) {
    fail("Write Error", reason(written.result) + partlyWritten(written, DataBytes(blocks)));
    return false;
  }
  TimerImage readBack;
  if (const TransferResult read = readImage(readBack, "Verify eeprom");
      read != TransferResult::Done) {
    fail("Read Error", QString(ReadBackNote) + '\n' + reason(read));
    return false;
  }
  const ImageDifference difference(chosen, readBack, NumberText().decimalMark().toStdString());
  if (!difference.empty()) {
    fail("Verify Error", VerifyDetail(difference), true);
    return false;
  }
  complete(fieldsLeft(chosen, wanted));
  return true;
}

TransferResult ImageProgramming::readImage(TimerImage& image, const char* status) {
  if (!StartCommand(port_, TimerCommand::ReadBlock, ReplyTimeout::ReadBlock)) {
    return TransferResult::EchoFailed;
  }
  if (!WriteBlockFrame(port_, WholeImage.start, WholeImage.length)) {
    return TransferResult::DataFailed;
  }
  showProgressWindow();
  progress_.showStatus(status);
  progress_.setBounds(WholeImage.start, WholeImage.end());
  const bool read = ReadBlockData(port_, image, WholeImage,
                                  [this](int address) { progress_.showProgress(address + 1); });
  return read ? TransferResult::Done : TransferResult::DataFailed;
}

// Opened once the timer has answered, and again for the writes after a
// choice.
void ImageProgramming::showProgressWindow() {
  if (!progress_.window()) {
    progress_.open(owner_);
    progress_.show();
  }
}

// One bar over all the blocks, as the command-line tool counts them.
BlockWrites ImageProgramming::writeBlocks(const TimerImage& wanted,
                                          const std::vector<ImageBlock>& blocks) {
  showProgressWindow();
  progress_.showStatus("Write eeprom");
  progress_.setBounds(0, DataBytes(blocks));
  return WriteBlocks(
      port_, wanted, blocks, [this](int written) { progress_.showProgress(written + 1); },
      &StopSignalWatcher::stopAsked);
}

// The same folder, names and pruning as the command-line tool, so that
// either finds what the other kept.
bool ImageProgramming::keepBackup(const TimerImage& stored) {
  const BackupStore::Location location = BackupStore::DefaultLocation();
  if (location.folder.empty()) {
    fail("Backup Error", QString("There is no folder for the backup: %1.\n%2")
                             .arg(QString::fromStdString(location.problem), NothingWritten));
    return false;
  }
  VersionStore::Kept kept;
  const FileOutcome outcome =
      BackupStore(location.folder)
          .save(stored, toFilePath(madeFor_), std::chrono::system_clock::now(), kept);
  if (!outcome.done()) {
    fail("Backup Error", QString("The backup cannot be kept in %1: %2.\n%3")
                             .arg(shownPath(location.folder),
                                  QString::fromLocal8Bit(outcome.reason), NothingWritten));
    return false;
  }
  backupNote_ = "The timer's previous image is in " + shownPath(kept.path);
  return true;
}

// Past nothing written, what puts it right follows.
QString ImageProgramming::partlyWritten(const BlockWrites& written, int total) {
  const QString said = '\n' + howFarWritten(written.bytesWritten, total, true);
  return written.bytesWritten == 0
             ? said
             : said + " Program! again, or program the backup, puts it right.";
}

QString ImageProgramming::reason(TransferResult result) const {
  const LinkFailure& link = port_.lastFailure();
  return transferFailureReason(
      {result, link.bytesMoved, link.bytesAsked, port_.failureReason(), link, port_.portName()});
}

// The fields of the window the timer was not given, so that the window
// showing other values than the timer's is no surprise.
QString ImageProgramming::fieldsLeft(const TimerImage& chosen, const TimerImage& wanted) {
  const auto left = static_cast<int>(ImageDifference(chosen, wanted).fields().size());
  if (left == 0) {
    return {};
  }
  return left == 1
             ? QString("1 field was left as the timer held it; Compare with timer... shows it.")
             : QString(
                   "%1 fields were left as the timer held them; Compare with timer... "
                   "shows them.")
                   .arg(left);
}

// Beside the progress window, so that its last percentage stays in view;
// the backup's place comes last, as in a failure.
void ImageProgramming::complete(const QString& detail) {
  QString said = detail;
  if (!backupNote_.isEmpty()) {
    said += (said.isEmpty() ? "" : "\n") + backupNote_;
  }
  MessageRequest done{"Programming compleeted", MessageIcon::Warning, MessageButtons::Ok, said};
  done.keepInView = progress_.window();
  MessageBoxService::show(owner_, done);
  progress_.close();
  handle_.closePort();
}

// A failure says so only once the port is closed and no progress window is
// left on the screen; the backup's place comes last, where it is seen.
void ImageProgramming::fail(const QString& text, const QString& detail, bool detailIsList) {
  progress_.close();
  handle_.closePort();
  QString said = detail;
  if (!backupNote_.isEmpty()) {
    said += '\n' + backupNote_;
  }
  MessageRequest failure{text, MessageIcon::Error, MessageButtons::Ok, said};
  failure.detailIsList = detailIsList;
  MessageBoxService::show(owner_, failure);
}

}  // namespace vantrel
