// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <optional>

#include "config/file_outcome.h"
#include "config/timer_image.h"
#include "config/write_file_atomically.h"
#include "ui/commands/box_owner.h"
#include "ui/commands/chooser_folder.h"
#include "ui/commands/file_failure.h"
#include "ui/commands/file_versions.h"

namespace vantrel {

class ConfigurationModel;
class EditSession;

// The File menu: opens a configuration file into the configuration being
// edited and saves it into one, under the file name the session offers.
// Boxes and choosers open on `owner`.
class FileCommands {
  Q_DECLARE_TR_FUNCTIONS(vantrel::FileCommands)

 public:
  FileCommands(ConfigurationModel& model, EditSession& session, BoxOwner& owner)
      : model_(model), session_(session), owner_(owner), versions_(model, owner) {}

  // The start-up load of the file the window names, what the windows cannot
  // show of it brought into range as after any load; true when it read one.
  bool loadAtStart();
  void open();
  // What Open does once a file is chosen; for a file named when the program
  // starts.
  void openFile(const QString& path);
  // Opens one of the backups that programming keeps, from the window or
  // the command-line tool, as any file opens.
  void openBackup();
  // True when the file was written.
  bool save();
  void saveAs();
  // Asks before an action drops unsaved changes ("Save Changes"); false
  // when the action must not go on.
  bool offerToSaveChanges();
  // When another program changed the file the window holds and the window
  // has nothing unsaved, offers to load what the file holds now; for when
  // the window becomes active again.
  void noticeChangesElsewhere();
  FileVersions& versions() { return versions_; }
  // Where a chooser opens (see ChooserFolder).
  QString chooserFolder() const;

 private:
  // Written replaced a file, Created made a new one; NotHere: the file
  // cannot be written where it is named.
  enum class SaveStep { Written, Created, NotHere, Failed, Cancelled };
  struct Saved {
    SaveStep step;
    QString path;
    QByteArray content;  // what the file holds once written
  };

  void reloadHeldFile();
  bool readFile(const QString& path, TimerImage& image, bool& holdsAll);
  Saved saveImage(const QString& name);
  bool changedElsewhere(const QString& path) const;
  SaveStep askBeforeOverwriting(Saved& saved);
  SaveStep writeTo(const QString& path, FileTail tail, QByteArray& content);
  Saved chooseAndWrite();
  // The saved file becomes the window's file; a save that wrote nothing
  // shows the window's file again.
  void settle(const Saved& saved);
  void tellIfNotImageSize(const QString& path);
  void tellCreated(const QString& path);
  void tellSaved();
  void showFileError(FileFailure::Step step, const QString& path, const FileOutcome& outcome);
  bool isBackup(const QString& path) const;
  void tellBackupKept(const QString& path);
  QString changesInDetail() const;
  static QString changedElsewhereText(const QString& path);

  ConfigurationModel& model_;
  EditSession& session_;
  const BoxOwner& owner_;
  FileVersions versions_;
  ChooserFolder chooser_;
  // What the held file held when the user last chose not to load it.
  std::optional<QByteArray> declined_;
  bool offering_ = false;  // the offer to load is on the screen
};

}  // namespace vantrel
