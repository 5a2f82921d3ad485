// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>

class QFileDialog;
class QWidget;

namespace vantrel {

class TimerImage;

// SavePng and SaveSvg choose where a picture goes, SaveSheet where a
// configuration sheet goes; OpenBackup picks one of the timer's backups,
// OpenVersion one of the earlier versions of a file.
enum class FileDialogKind { Open, Save, SavePng, SaveSvg, OpenBackup, SaveSheet, OpenVersion };

// Every file chooser of the program goes through here, so that a test can
// pick a file without a modal window blocking it. Each returns the chosen
// full path, or an empty text when the user cancels.
class FileDialogService {
  Q_DECLARE_TR_FUNCTIONS(vantrel::FileDialogService)

 public:
  using Handler = std::function<QString(QWidget* parent, FileDialogKind kind)>;

  // Accepts the name of a file that does not exist. Both open in `folder`
  // when it is given.
  static QString getOpenFileName(QWidget* parent, const QString& folder = {});
  // Takes an existing file without asking: the save routine asks itself,
  // so that its question goes through the message boxes' seam.
  static QString getSaveFileName(QWidget* parent, const QString& folder = {});
  // Like the save chooser, for a picture of the given kind.
  static QString getPictureFileName(QWidget* parent, FileDialogKind kind,
                                    const QString& folder = {});
  // Like the save chooser, for a sheet: a PDF document or an HTML page,
  // offered under `name` when one is given.
  static QString getSheetFileName(QWidget* parent, const QString& folder = {},
                                  const QString& name = {});
  // An existing file in `folder`, the newest first.
  static QString getOpenBackupName(QWidget* parent, const QString& folder);
  // One of the earlier versions of a file kept in `folder`, each shown
  // with the fields in which it differs from `shown`, the window's image.
  static QString getOpenVersionName(QWidget* parent, const QString& folder,
                                    const TimerImage& shown);
  // The folder the last chooser was to open in, empty for the default.
  static QString lastFolder();
  // The name it was to offer, empty for none.
  static QString lastName();

  // Replaces the real choosers; an empty handler brings them back.
  static void setHandler(Handler handler);

 private:
  static QString choose(QWidget* parent, FileDialogKind kind, const QString& folder,
                        const QString& name = {});
  static QString showModal(QWidget* parent, FileDialogKind kind, const QString& folder,
                           const QString& name);
  static void showNewestFirst(QFileDialog& dialog, const QString& folder);
  // The name filters a chooser of `kind` offers, the first one chosen.
  static QStringList nameFilters(FileDialogKind kind);
};

}  // namespace vantrel
