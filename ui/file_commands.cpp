#include "ui/file_commands.h"

#include "config/image_file.h"
#include "config/image_file_writer.h"
#include "ui/c_vantrel_prog_dlg.h"
#include "ui/file_dialog_service.h"
#include "ui/file_path.h"
#include "ui/message_box_service.h"

namespace vantrel {

// The file name field takes the chosen path only once the file was read, so
// that a later Save never writes this image into a file the window does not
// show.
void FileCommands::Open() {
  window_.UpdateData(true);
  const QString path = FileDialogService::getOpenFileName(&window_);
  if (path.isEmpty()) {
    return;
  }
  OpenFile(path);
}

void FileCommands::OpenFile(const QString& path) {
  const FileOutcome read = ReadImageFile(window_.image(), toFilePath(path));
  if (!read.done()) {
    showFileError(read.status == FileStatus::NotOpened ? "open" : "read", path, read);
    return;
  }
  window_.setFileName(path);
  window_.UpdateData(false);
  window_.TransferImage(TransferDirection::ToControls);
  window_.clearUnsavedChanges();
}

// Saves under the name the field holds: a name typed since the last exchange
// counts only from the next save on.
bool FileCommands::Save() {
  if (!saveImage(window_.fileName())) {
    return false;
  }
  MessageBoxService::show(&window_, {"File Saved", MessageIcon::Information});
  return true;
}

void FileCommands::SaveAs() {
  saveImage({});
}

// The file is opened before the controls are read into the image, so that a
// name that does not open leads to the chooser before anything is moved.
bool FileCommands::saveImage(const QString& name) {
  ImageFileWriter writer;
  QString path = name;
  if (!writer.open(toFilePath(path)).done()) {
    path = chooseFileToWrite(writer);
    if (path.isEmpty()) {
      return false;
    }
  }
  window_.TransferImage(TransferDirection::ToRecord);
  const FileOutcome written = writer.write(window_.image());
  if (!written.done()) {
    showFileError("write", path, written);
    return false;
  }
  // Only a file that really holds the image settles the changes.
  window_.clearUnsavedChanges();
  return true;
}

QString FileCommands::chooseFileToWrite(ImageFileWriter& writer) {
  for (;;) {
    const QString path = FileDialogService::getSaveFileName(&window_);
    if (path.isEmpty()) {
      return {};
    }
    if (CreateImageFile(toFilePath(path)).done()) {
      MessageBoxService::show(&window_, {"File Created: " + path, MessageIcon::Warning});
    }
    // The controls go into the fields first: the exchange back would
    // otherwise undo a box ticked since the last exchange, and the image
    // would be saved without it.
    window_.UpdateData(true);
    window_.setFileName(path);
    window_.UpdateData(false);
    if (writer.open(toFilePath(path)).done()) {
      return path;
    }
  }
}

void FileCommands::showFileError(const QString& verb, const QString& path,
                                 const FileOutcome& outcome) {
  MessageBoxService::show(&window_,
                          {QString("Cannot %1 the file %2").arg(verb, path), MessageIcon::Error,
                           MessageButtons::Ok, QString::fromLocal8Bit(outcome.reason)});
}

}  // namespace vantrel
