#pragma once

#include <QString>

#include "config/file_outcome.h"

namespace vantrel {

class CVantrelProgDlg;
class ImageFileWriter;

// The File menu of the main window: opens a configuration file into the
// window's timer image and saves the image into one, on the window's file
// name field.
class FileCommands {
 public:
  explicit FileCommands(CVantrelProgDlg& window) : window_(window) {}

  void Open();
  // What Open does once a file is chosen; for a file named when the program
  // starts.
  void OpenFile(const QString& path);
  // True when the file was written.
  bool Save();
  void SaveAs();

 private:
  // The save routine: true when it wrote the file.
  bool saveImage(const QString& name);
  // Asks for a file until one opens for writing; empty when the user cancels.
  QString chooseFileToWrite(ImageFileWriter& writer);
  void showFileError(const QString& verb, const QString& path, const FileOutcome& outcome);

  CVantrelProgDlg& window_;
};

}  // namespace vantrel
