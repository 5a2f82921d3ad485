// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/chooser_folder.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace vantrel {

namespace {

// The folder itself, or the nearest one above it that is there.
QString nearestFolder(QString folder) {
  while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
    const QString above = QFileInfo(folder).absolutePath();
    if (above == folder) {
      return {};
    }
    folder = above;
  }
  return folder;
}

// Where a chooser starts with no file held and no folder used yet. On
// Windows the working folder of an installed program is its own, under
// Program Files, where no user's file belongs; elsewhere it is the folder
// the program was started in, the user's own.
QString firstFolder() {
#ifdef Q_OS_WIN
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#else
  return {};
#endif
}

}  // namespace

// A folder that has gone (a stick pulled out, a folder deleted) is not
// handed to the chooser, which would take its name for the file's.
QString ChooserFolder::folder(const QString& held) const {
  const QString heldFolder = held.isEmpty() ? QString() : QFileInfo(held).absolutePath();
  if (!heldFolder.isEmpty() && QFileInfo(heldFolder).isDir()) {
    return heldFolder;
  }
  if (!lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir()) {
    return lastFolder_;
  }
  const QString nearest = nearestFolder(heldFolder.isEmpty() ? lastFolder_ : heldFolder);
  return nearest.isEmpty() ? firstFolder() : nearest;
}

void ChooserFolder::remember(const QString& chosen) {
  lastFolder_ = QFileInfo(chosen).absolutePath();
}

}  // namespace vantrel
