// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/file_commands.h"

#include <QDir>
#include <QFileInfo>

#include "config/backup_store.h"
#include "config/image_file.h"
#include "ui/commands/file_path.h"
#include "ui/services/file_dialog_service.h"
#include "ui/services/message_box_service.h"
#include "ui/windows/main_window.h"

namespace vantrel {

// A last file that does not open or cannot be read (gone, unreadable, on a
// stick not yet mounted) is reported, and its name is not kept, so that no
// later save writes this image over it once it is back. Only a first start,
// with no file named, says nothing.
bool FileCommands::loadAtStart() {
  const QString name = window_.fileName();
  if (name.isEmpty()) {
    return false;
  }
  const FileOutcome read = ReadImageFile(window_.image(), toFilePath(name));
  if (!read.done()) {
    showFileError(read.status == FileStatus::NotOpened ? "open" : "read", name, read);
    window_.setFileName({});
    return false;
  }
  currentFile_ = name;
  window_.holdFile(name);
  if (read.bytesRead < TimerImage::Size) {
    window_.markUnsavedChanges();  // the bytes past a short file are in no file
  }
  return true;
}

// The file name field takes the chosen path only once the file was read, so
// that a later Save never writes this image into a file the window does not
// show.
void FileCommands::open() {
  window_.exchangeControls(true);
  if (!window_.offerToSaveChanges()) {
    return;
  }
  const QString path = FileDialogService::getOpenFileName(&window_, chooserFolder());
  if (path.isEmpty()) {
    return;
  }
  remember(path);
  openFile(path);
}

void FileCommands::openFile(const QString& path) {
  const FileOutcome read = ReadImageFile(window_.image(), toFilePath(path));
  if (!read.done()) {
    showFileError(read.status == FileStatus::NotOpened ? "open" : "read", path, read);
    return;
  }
  currentFile_ = path;
  window_.setFileName(path);
  window_.exchangeControls(false);
  window_.transferImage(TransferDirection::ToControls);
  window_.holdFile(path);
  if (read.bytesRead < TimerImage::Size) {
    window_.markUnsavedChanges();
  } else {
    window_.clearUnsavedChanges();
  }
  tellIfNotImageSize(path);
  window_.noteBroughtIntoRange();
}

// A file of another length may be no configuration at all: it is opened as
// any other, but not without a word. The last file at start was the user's
// own choice, told of when it was opened, and is not told of at every start.
void FileCommands::tellIfNotImageSize(const QString& path) {
  const QFileInfo file(path);
  if (file.size() != static_cast<qint64>(TimerImage::Size)) {
    MessageBoxService::show(&window_, {QString("%1 holds %2 bytes; a configuration holds %3")
                                           .arg(file.fileName())
                                           .arg(file.size())
                                           .arg(TimerImage::Size),
                                       MessageIcon::Warning});
  }
}

void FileCommands::openBackup() {
  window_.exchangeControls(true);
  if (!window_.offerToSaveChanges()) {
    return;
  }
  const BackupStore::Location location = BackupStore::DefaultLocation();
  if (location.folder.empty()) {
    MessageBoxService::show(
        &window_, {"There is no folder for backups", MessageIcon::Error, MessageButtons::Ok,
                   QString::fromStdString(location.problem)});
    return;
  }
  const QString folder = QString::fromStdU16String(location.folder.u16string());
  if (!QFileInfo(folder).isDir()) {
    MessageBoxService::show(
        &window_, {"There are no backups yet", MessageIcon::Information, MessageButtons::Ok,
                   "Program! keeps the timer's previous image in " +
                       QDir::toNativeSeparators(folder) + " before it writes."});
    return;
  }
  const QString path = FileDialogService::getOpenBackupName(&window_, folder);
  if (!path.isEmpty()) {
    openFile(path);
  }
}

// Saves under the name the file name box shows.
bool FileCommands::save() {
  window_.exchangeControls(true);
  const Saved saved = saveImage(window_.fileName());
  if (saved.step != SaveStep::Written && saved.step != SaveStep::Created) {
    return false;
  }
  if (saved.step == SaveStep::Created) {
    MessageBoxService::show(&window_, {"File Created: " + saved.path, MessageIcon::Warning});
  }
  MessageBoxService::show(&window_, {"File Saved", MessageIcon::Information});
  return true;
}

void FileCommands::saveAs() {
  const Saved saved = saveImage({});
  if (saved.step == SaveStep::Created) {
    MessageBoxService::show(&window_, {"File Created: " + saved.path, MessageIcon::Warning});
  } else if (saved.step == SaveStep::Written) {
    MessageBoxService::show(&window_, {"File Saved", MessageIcon::Information});
  }
}

// The chooser comes only when there is no name, or the file cannot be
// written where it is named.
FileCommands::Saved FileCommands::saveImage(const QString& name) {
  Saved saved{SaveStep::NotHere, name};
  if (isBackup(name)) {
    tellBackupKept(name);
  } else if (!name.isEmpty()) {
    saved.step = writeTo(name, FileTail::Keep);
  }
  if (saved.step == SaveStep::NotHere) {
    saved = chooseAndWrite();
  }
  settle(saved);
  return saved;
}

// The controls go into the image only once there is a place to write it.
FileCommands::SaveStep FileCommands::writeTo(const QString& path, FileTail tail) {
  const bool existed = QFileInfo(path).isFile();
  window_.transferImage(TransferDirection::ToRecord);
  const FileOutcome written = WriteFileAtomically(toFilePath(path), window_.image().bytes(), tail);
  switch (written.status) {
    case FileStatus::Done:
      return existed ? SaveStep::Written : SaveStep::Created;
    case FileStatus::NotOpened:
      // Said before the chooser comes, so that the user knows why it came.
      showFileError("write", path, written);
      return SaveStep::NotHere;
    case FileStatus::Failed:
      break;
  }
  showFileError("write", path, written);
  return SaveStep::Failed;
}

// A file chosen to be replaced ends up holding the image alone.
FileCommands::Saved FileCommands::chooseAndWrite() {
  for (;;) {
    const QString path = FileDialogService::getSaveFileName(&window_, chooserFolder());
    if (path.isEmpty()) {
      return {SaveStep::Cancelled, path};
    }
    if (isBackup(path)) {
      tellBackupKept(path);
      continue;
    }
    remember(path);
    if (QFileInfo(path).isFile() && !confirmReplace(path)) {
      continue;
    }
    const SaveStep step = writeTo(path, FileTail::Drop);
    if (step != SaveStep::NotHere) {
      return {step, path};
    }
  }
}

bool FileCommands::confirmReplace(const QString& path) {
  const QString question =
      QString("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName());
  return MessageBoxService::show(&window_, {question, MessageIcon::Warning,
                                            MessageButtons::YesNo}) == MessageAnswer::Yes;
}

// Only a file that really holds the image settles the changes.
void FileCommands::settle(const Saved& saved) {
  if (saved.step == SaveStep::Written || saved.step == SaveStep::Created) {
    currentFile_ = saved.path;
    window_.holdFile(saved.path);
    window_.clearUnsavedChanges();
  }
  showFileName(currentFile_);
}

// The controls go into the fields first: the exchange back would otherwise
// undo a box ticked since the last exchange.
void FileCommands::showFileName(const QString& name) {
  window_.exchangeControls(true);
  window_.setFileName(name);
  window_.exchangeControls(false);
}

void FileCommands::showFileError(const QString& verb, const QString& path,
                                 const FileOutcome& outcome) {
  MessageBoxService::show(&window_,
                          {QString("Cannot %1 the file %2").arg(verb, path), MessageIcon::Error,
                           MessageButtons::Ok, QString::fromLocal8Bit(outcome.reason)});
}

bool FileCommands::isBackup(const QString& path) const {
  const BackupStore::Location location = BackupStore::DefaultLocation();
  return !path.isEmpty() && !location.folder.empty() &&
         BackupStore(location.folder).holds(toFilePath(path));
}

// A backup opened to look at or to program stays as the timer held it:
// edits go to a file of the user's own.
void FileCommands::tellBackupKept(const QString& path) {
  MessageBoxService::show(
      &window_, {QFileInfo(path).fileName() + " is a backup of the timer's image",
                 MessageIcon::Information, MessageButtons::Ok,
                 "Backups stay as they were read, and the oldest go once there are more than " +
                     QString::number(BackupStore::Kept) +
                     ". Choose a name of your own for this configuration."});
}

// The folder of the file the window holds while it is there, else the
// folder of the file last chosen. A backup's folder is not offered: the
// user's own files do not belong among the backups.
QString FileCommands::chooserFolder() const {
  const QFileInfo held(window_.heldFile());
  if (!window_.heldFile().isEmpty() && held.absoluteDir().exists() &&
      !isBackup(window_.heldFile())) {
    return held.absolutePath();
  }
  return lastFolder_;
}

void FileCommands::remember(const QString& chosen) {
  lastFolder_ = QFileInfo(chosen).absolutePath();
}

}  // namespace vantrel
