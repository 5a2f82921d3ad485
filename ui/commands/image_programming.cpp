// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/image_programming.h"

#include <QDialog>
#include <QDir>
#include <chrono>
#include <filesystem>

#include "config/backup_store.h"
#include "config/image_difference.h"
#include "config/printable_text.h"
#include "ui/commands/file_path.h"
#include "ui/commands/image_transfers.h"
#include "ui/commands/port_handle.h"
#include "ui/commands/transfer_failure.h"
#include "ui/commands/transfer_words.h"
#include "ui/services/message_box_service.h"
#include "ui/services/translated_text.h"
#include "ui/widgets/number_text.h"

namespace vantrel {

namespace {

QString shownPath(const std::filesystem::path& path) {
  return QDir::toNativeSeparators(QString::fromStdString(PrintablePath(path)));
}

}  // namespace

// The port stays open while the user chooses, so that nothing else can
// write the timer between the read and the writes; the progress window goes
// meanwhile, since it holds the window the choice is made over disabled.
bool ImageProgramming::program(const TimerImage& wanted, const Choice& choose) {
  ProgramSteps steps;
  steps.keepBackup = [this](const TimerImage& held) { return keepBackup(held); };
  if (choose) {
    steps.choose = [this, &choose](const TimerImage& held) {
      progress_.close();
      return choose(held);
    };
  }
  const ProgramOutcome programming = ProgramImage(port_, wanted, steps, progress_);
  return present(programming, wanted);
}

bool ImageProgramming::present(const ProgramOutcome& programming, const TimerImage& wanted) {
  const TransferOutcome& outcome = programming.outcome;
  switch (outcome.ending) {
    case TransferEnding::Done:
      complete(programming.blocks == 0
                   ? tr("The timer already held these values: nothing was written.")
                   : fieldsLeft(programming.chosen, wanted));
      return true;
    case TransferEnding::Failed:
      if (outcome.step == TransferStep::Read) {
        fail(TransferWords::readError(), reason(outcome.result) + '\n' + nothingWritten());
      } else if (outcome.step == TransferStep::Write) {
        fail(TransferWords::writeError(), reason(outcome.result) + partlyWritten(outcome));
      } else {
        fail(TransferWords::readError(),
             TransferWords::readBackNote() + '\n' + reason(outcome.result));
      }
      return false;
    case TransferEnding::ReadBackDiffers:
      fail(TransferWords::verifyError(),
           VerifyDetail(ImageDifference(programming.chosen, *programming.readBack,
                                        NumberText().decimalMark().toStdString())),
           true);
      return false;
    case TransferEnding::BackupNotKept:
      //: A box's whole message when the timer's image could not be kept before programming.
      fail(tr("Backup Error"), backupFailure_);
      return false;
    case TransferEnding::Stopped:
    case TransferEnding::NothingChosen:
      break;
  }
  endQuietly();
  return false;
}

// The same folder, names and pruning as the command-line tool, so that
// either finds what the other kept.
bool ImageProgramming::keepBackup(const TimerImage& stored) {
  const BackupStore::Location location = BackupStore::DefaultLocation();
  if (location.folder.empty()) {
    //: %1 says why there is no folder; %2 that nothing was written to the timer.
    backupFailure_ = tr("There is no folder for the backup: %1.\n%2")
                         .arg(translatedText(location.problem), nothingWritten());
    return false;
  }
  VersionStore::Kept kept;
  const FileOutcome outcome =
      BackupStore(location.folder)
          .save(stored, toFilePath(madeFor_), std::chrono::system_clock::now(), kept);
  if (!outcome.done()) {
    //: %1 is a folder, %2 why it cannot be kept there, %3 says that nothing was written to the
    //: timer.
    backupFailure_ =
        tr("The backup cannot be kept in %1: %2.\n%3")
            .arg(shownPath(location.folder), translatedText(outcome.reason), nothingWritten());
    return false;
  }
  //: %1 is the path of the backup file holding what the timer held before.
  backupNote_ = tr("The timer's previous image is in %1").arg(shownPath(kept.path));
  return true;
}

// Past nothing written, what puts it right follows.
QString ImageProgramming::partlyWritten(const TransferOutcome& written) {
  const QString howFar = howFarWritten(written.bytesMoved, written.bytesAsked, true);
  //: After how far a write came; "Program!" is the command of the Do menu.
  return '\n' + (written.bytesMoved == 0
                     ? howFar
                     : tr("%1 Program! again, or program the backup, puts it right.").arg(howFar));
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
  //: "Compare with timer..." is the command of the Do menu.
  return left == 1 ? tr("1 field was left as the timer held it; Compare with timer... shows it.")
                   : tr("%1 fields were left as the timer held them; Compare with timer... "
                        "shows them.",
                        nullptr, left)
                         .arg(left);
}

// Beside the progress window, so that its last percentage stays in view;
// the backup's place comes last, as in a failure.
void ImageProgramming::complete(const QString& detail) {
  QString said = detail;
  if (!backupNote_.isEmpty()) {
    said += (said.isEmpty() ? "" : "\n") + backupNote_;
  }
  MessageRequest done{tr("Programming compleeted"), MessageIcon::Warning, MessageButtons::Ok, said};
  done.keepInView = progress_.window();
  MessageBoxService::show(owner_, done);
  progress_.close();
  handle_.closePort();
}

// The program is ending, or the user chose to write nothing: every block
// begun is whole, and no box is wanted.
void ImageProgramming::endQuietly() {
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
