// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/file_commands.h"

#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QStringList>
#include <algorithm>
#include <limits>

#include "config/backup_store.h"
#include "config/image_difference.h"
#include "config/image_file.h"
#include "ui/commands/file_content.h"
#include "ui/commands/file_path.h"
#include "ui/commands/range_bringing.h"
#include "ui/commands/whole_file.h"
#include "ui/dialogs/field_words.h"
#include "ui/model/configuration_model.h"
#include "ui/model/edit_session.h"
#include "ui/services/file_dialog_service.h"
#include "ui/services/message_box_service.h"
#include "ui/services/outside_text.h"
#include "ui/services/translated_text.h"

namespace vantrel {

namespace {

// The count that picks a text's plural form, for a file of any size.
int pluralCount(qint64 size) {
  return static_cast<int>(std::min<qint64>(size, std::numeric_limits<int>::max()));
}

}  // namespace

// A last file that does not open or cannot be read (gone, unreadable, on a
// stick not yet mounted) is reported, and its name is not kept, so that no
// later save writes this image over it once it is back. Only a first start,
// with no file named, says nothing.
bool FileCommands::loadAtStart() {
  const QString name = session_.fileName();
  if (name.isEmpty()) {
    return false;
  }
  TimerImage image = TimerImage::withLimitDefaults();
  const FileOutcome read = ReadImageFile(image, toFilePath(name));
  if (!read.done()) {
    showFileError(
        read.status == FileStatus::NotOpened ? FileFailure::Step::Open : FileFailure::Step::Read,
        name, read);
    session_.setFileName({});
    return false;
  }
  // The bytes past a short file are in no file.
  model_.load(image, name, read.bytesRead >= TimerImage::Size, fileContent(name));
  bringIntoRange(model_, owner_);
  return true;
}

// The file name field takes the chosen path only once the file was read, so
// that a later Save never writes this image into a file the window does not
// show.
void FileCommands::open() {
  if (!offerToSaveChanges()) {
    return;
  }
  const QString path = FileDialogService::getOpenFileName(owner_, chooserFolder());
  if (path.isEmpty()) {
    return;
  }
  chooser_.remember(path);
  openFile(path);
}

// Held, shown and stored as the system writes paths, whichever way it came:
// a file given on the command line, as Explorer's "Open with" gives it, may
// be written with '/' on Windows.
void FileCommands::openFile(const QString& given) {
  const QString path = QDir::toNativeSeparators(given);
  TimerImage image;
  bool holdsAll = false;
  if (!readFile(path, image, holdsAll)) {
    return;
  }
  session_.setFileName(path);
  declined_.reset();
  model_.load(image, path, holdsAll, fileContent(path));
  tellIfNotImageSize(path);
  bringIntoRange(model_, owner_);
}

// What another program wrote comes in as a step, so that Undo brings back
// what the window showed, which may have been saved nowhere else.
void FileCommands::reloadHeldFile() {
  const QString path = model_.heldFile();
  TimerImage image;
  bool holdsAll = false;
  if (!readFile(path, image, holdsAll)) {
    return;
  }
  declined_.reset();
  //: A step of the edit history, shown after "Undo"/"Redo"; %1 is a file's name.
  model_.reloadHeldFile(tr("Load what %1 holds now").arg(shownFileName(path)), image, holdsAll,
                        fileContent(path));
  tellIfNotImageSize(path);
  bringIntoRange(model_, owner_);
}

// The bytes past a short file are those of a new configuration: nothing
// of the configuration it replaces lives on in it.
bool FileCommands::readFile(const QString& path, TimerImage& image, bool& holdsAll) {
  image = TimerImage::withLimitDefaults();
  const FileOutcome read = ReadImageFile(image, toFilePath(path));
  if (!read.done()) {
    showFileError(
        read.status == FileStatus::NotOpened ? FileFailure::Step::Open : FileFailure::Step::Read,
        path, read);
    return false;
  }
  holdsAll = read.bytesRead >= TimerImage::Size;
  return true;
}

// A file of another length may be no configuration at all: it is opened as
// any other, but not without a word. The last file at start was the user's
// own choice, told of when it was opened, and is not told of at every start.
void FileCommands::tellIfNotImageSize(const QString& path) {
  const QFileInfo file(path);
  if (file.size() != static_cast<qint64>(TimerImage::Size)) {
    MessageBoxService::show(owner_, {tr("%1 holds %2 bytes; a configuration holds %3", nullptr,
                                        pluralCount(file.size()))
                                         .arg(shownFileName(path), QString::number(file.size()),
                                              QString::number(TimerImage::Size)),
                                     MessageIcon::Warning});
  }
}

void FileCommands::openBackup() {
  if (!offerToSaveChanges()) {
    return;
  }
  const BackupStore::Location location = BackupStore::DefaultLocation();
  if (location.folder.empty()) {
    MessageBoxService::show(owner_, {tr("There is no folder for backups"), MessageIcon::Error,
                                     MessageButtons::Ok, translatedText(location.problem)});
    return;
  }
  const QString folder = QString::fromStdU16String(location.folder.u16string());
  if (!QFileInfo(folder).isDir()) {
    MessageBoxService::show(
        owner_, {tr("There are no backups yet"), MessageIcon::Information, MessageButtons::Ok,
                 //: "Program!" is the Do menu's item that writes the timer.
                 tr("Program! keeps the timer's previous image in %1 before it writes.")
                     .arg(shownPath(folder))});
    return;
  }
  const QString path = FileDialogService::getOpenBackupName(owner_, folder);
  if (!path.isEmpty()) {
    openFile(path);
  }
}

// Saves under the name the file name box shows.
bool FileCommands::save() {
  const Saved saved = saveImage(session_.fileName());
  if (saved.step != SaveStep::Written && saved.step != SaveStep::Created) {
    return false;
  }
  if (saved.step == SaveStep::Created) {
    tellCreated(saved.path);
  }
  tellSaved();
  return true;
}

void FileCommands::saveAs() {
  const Saved saved = saveImage({});
  if (saved.step == SaveStep::Created) {
    tellCreated(saved.path);
  } else if (saved.step == SaveStep::Written) {
    tellSaved();
  }
}

void FileCommands::tellCreated(const QString& path) {
  MessageBoxService::show(owner_,
                          {tr("File Created: %1").arg(outsideText(path)), MessageIcon::Warning});
}

void FileCommands::tellSaved() {
  MessageBoxService::show(owner_, {tr("File Saved"), MessageIcon::Information});
}

// The chooser comes only when there is no name, or the file cannot be
// written where it is named.
FileCommands::Saved FileCommands::saveImage(const QString& name) {
  Saved saved{SaveStep::NotHere, name, {}};
  if (isBackup(name)) {
    tellBackupKept(name);
  } else if (changedElsewhere(name)) {
    saved.step = askBeforeOverwriting(saved);
  } else if (!name.isEmpty()) {
    saved.step = writeTo(name, FileTail::Keep, saved.content);
  }
  if (saved.step == SaveStep::NotHere) {
    saved = chooseAndWrite();
  }
  settle(saved);
  return saved;
}

// Whether the file the window holds no longer holds what it held when it
// was opened or last saved: another window, another program or the
// command-line tool wrote it since. Its content tells, since a copy or a
// coarse clock can leave its time as it was.
bool FileCommands::changedElsewhere(const QString& path) const {
  const std::optional<QByteArray>& held = model_.heldContent();
  if (!held || path.isEmpty() || path != model_.heldFile()) {
    return false;
  }
  const std::optional<QByteArray> now = fileContent(path);
  return now && *now != *held;
}

QString FileCommands::changedElsewhereText(const QString& path) {
  return tr("%1 was changed by another program since it was opened.").arg(shownFileName(path));
}

// Save as... goes on as a save without a name; Cancel writes nothing.
FileCommands::SaveStep FileCommands::askBeforeOverwriting(Saved& saved) {
  MessageRequest question{changedElsewhereText(saved.path), MessageIcon::Warning,
                          MessageButtons::OverwriteSaveAsCancel,
                          //: "Overwrite" is the box's button of that name.
                          tr("Overwrite replaces what it holds now with the window's values; "
                             "that content is kept as an earlier version of the file.")};
  switch (MessageBoxService::show(owner_, question)) {
    case MessageAnswer::Overwrite:
      return writeTo(saved.path, FileTail::Keep, saved.content);
    case MessageAnswer::SaveAs:
      return SaveStep::NotHere;
    default:
      return SaveStep::Cancelled;
  }
}

// What the file held goes into its history first, unless the save leaves
// it as it was.
FileCommands::SaveStep FileCommands::writeTo(const QString& path, FileTail tail,
                                             QByteArray& content) {
  const bool existed = QFileInfo(path).isFile();
  const std::optional<QByteArray> replaced = fileContent(path);
  // A value shown brought into range (that step undone) is written as shown.
  bringIntoRange(model_, owner_);
  content = imageContent(model_.image());
  if (replaced && tail == FileTail::Keep && replaced->size() > content.size()) {
    content += replaced->mid(content.size());
  }
  if (existed && replaced != content && !versions_.keepReplaced(path, replaced)) {
    return SaveStep::Cancelled;
  }
  const FileOutcome written = WriteFileAtomically(toFilePath(path), model_.image().bytes(), tail);
  switch (written.status) {
    case FileStatus::Done:
      return existed ? SaveStep::Written : SaveStep::Created;
    case FileStatus::NotOpened:
      // Said before the chooser comes, so that the user knows why it came.
      showFileError(FileFailure::Step::Write, path, written);
      return SaveStep::NotHere;
    case FileStatus::Failed:
      break;
  }
  showFileError(FileFailure::Step::Write, path, written);
  return SaveStep::Failed;
}

// A file chosen to be replaced ends up holding the image alone.
FileCommands::Saved FileCommands::chooseAndWrite() {
  for (;;) {
    const QString path = FileDialogService::getSaveFileName(owner_, chooserFolder());
    if (path.isEmpty()) {
      return {SaveStep::Cancelled, path, {}};
    }
    if (isBackup(path)) {
      tellBackupKept(path);
      continue;
    }
    chooser_.remember(path);
    if (QFileInfo(path).isFile() && !WholeFile::mayReplace(owner_, path)) {
      continue;
    }
    QByteArray content;
    const SaveStep step = writeTo(path, FileTail::Drop, content);
    if (step != SaveStep::NotHere) {
      return {step, path, content};
    }
  }
}

// Only a file that really holds the image settles the changes; a save that
// wrote nothing shows the window's file again.
void FileCommands::settle(const Saved& saved) {
  if (saved.step == SaveStep::Written || saved.step == SaveStep::Created) {
    declined_.reset();
    model_.noteSaved(saved.path, saved.content);
  }
  session_.setFileName(model_.heldFile());
}

void FileCommands::showFileError(FileFailure::Step step, const QString& path,
                                 const FileOutcome& outcome) {
  MessageBoxService::show(owner_, {FileFailure::text(step, path), MessageIcon::Error,
                                   MessageButtons::Ok, translatedText(outcome.reason)});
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
      owner_, {tr("%1 is a backup of the timer's image").arg(shownFileName(path)),
               MessageIcon::Information, MessageButtons::Ok,
               tr("Backups stay as they were read, and the oldest go once there are more than "
                  "%1. Choose a name of your own for this configuration.")
                   .arg(QString::number(BackupStore::Kept))});
}

// A backup's folder is not offered: the user's own files do not belong
// among the backups.
QString FileCommands::chooserFolder() const {
  const QString held = model_.heldFile();
  return chooser_.folder(isBackup(held) ? QString() : held);
}

// Yes that saves nothing keeps the window and the changes: they may be the
// only copy there is.
bool FileCommands::offerToSaveChanges() {
  if (!model_.modified()) {
    return true;
  }
  const QString held = model_.heldFile().isEmpty() ? QString() : shownFileName(model_.heldFile());
  //: The question a box asks before a command drops unsaved changes; its
  //: buttons are Yes (save), No (drop them) and Cancel.
  MessageRequest question{tr("Save Changes"), MessageIcon::Question, MessageButtons::YesNoCancel,
                          held.isEmpty() ? tr("The changes are in no file yet.")
                                         : tr("The changes to %1 are not saved.").arg(held)};
  question.details = changesInDetail();
  switch (MessageBoxService::show(owner_, question)) {
    case MessageAnswer::Yes:
      return save();
    case MessageAnswer::No:
      return true;
    default:
      return false;
  }
}

// Only a window with nothing unsaved offers to load: one with changes asks
// when it is saved. An edit still being typed in counts as a change; it is
// finished only once the file is known to have changed, so that coming
// back to the window does not end every edit.
void FileCommands::noticeChangesElsewhere() {
  const std::optional<QByteArray>& held = model_.heldContent();
  if (offering_ || !held || model_.modified()) {
    return;
  }
  const QString path = model_.heldFile();
  const std::optional<QByteArray> now = fileContent(path);
  if (!now || *now == *held || now == declined_) {
    return;
  }
  model_.finishPendingEdits();
  if (model_.modified()) {
    return;
  }
  const QScopedValueRollback offering(offering_, true);
  const MessageRequest offer{changedElsewhereText(path), MessageIcon::Question,
                             MessageButtons::YesNo,
                             tr("The window has no unsaved changes. Load what the file holds "
                                "now?")};
  if (MessageBoxService::show(owner_, offer) == MessageAnswer::Yes) {
    reloadHeldFile();
  } else {
    declined_ = now;
  }
}

// The fields in which the window differs from its file, the file's value
// first, worded as every list of differences words them.
QString FileCommands::changesInDetail() const {
  const ImageDifference difference(model_.heldImage(), model_.image());
  QStringList lines;
  for (const FieldDifference& field : difference.fields()) {
    lines << FieldWords::line(field);
  }
  return lines.join('\n');
}

}  // namespace vantrel
