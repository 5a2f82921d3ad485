// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/file_dialog_service.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>
#include <QTreeView>
#include <utility>

#include "ui/dialogs/earlier_version_window.h"

namespace vantrel {

namespace {

// Name, size, type, date modified: the columns of the chooser's file model.
constexpr int ModifiedColumn = 3;

FileDialogService::Handler& installedHandler() {
  static FileDialogService::Handler handler;
  return handler;
}

QString& startFolder() {
  static QString folder;
  return folder;
}

QString& offeredName() {
  static QString name;
  return name;
}

}  // namespace

QString FileDialogService::getOpenFileName(QWidget* parent, const QString& folder) {
  return choose(parent, FileDialogKind::Open, folder);
}

QString FileDialogService::getSaveFileName(QWidget* parent, const QString& folder) {
  return choose(parent, FileDialogKind::Save, folder);
}

QString FileDialogService::lastFolder() {
  return startFolder();
}

QString FileDialogService::lastName() {
  return offeredName();
}

QString FileDialogService::getPictureFileName(QWidget* parent, FileDialogKind kind,
                                              const QString& folder) {
  return choose(parent, kind, folder);
}

QString FileDialogService::getSheetFileName(QWidget* parent, const QString& folder,
                                            const QString& name) {
  return choose(parent, FileDialogKind::SaveSheet, folder, name);
}

QString FileDialogService::getOpenBackupName(QWidget* parent, const QString& folder) {
  return choose(parent, FileDialogKind::OpenBackup, folder);
}

QString FileDialogService::getOpenVersionName(QWidget* parent, const QString& folder,
                                              const TimerImage& shown) {
  startFolder() = folder;
  offeredName().clear();
  if (installedHandler()) {
    return installedHandler()(parent, FileDialogKind::OpenVersion);
  }
  EarlierVersionWindow window(folder, shown, parent);
  return window.exec() == QDialog::Accepted ? window.chosen() : QString();
}

void FileDialogService::setHandler(Handler handler) {
  installedHandler() = std::move(handler);
}

QString FileDialogService::choose(QWidget* parent, FileDialogKind kind, const QString& folder,
                                  const QString& name) {
  startFolder() = folder;
  offeredName() = name;
  if (installedHandler()) {
    return installedHandler()(parent, kind);
  }
  return showModal(parent, kind, folder, name);
}

// Any file mode in both directions: opening a name that does not exist is
// the reader's failure to report, not the chooser's to refuse.
QString FileDialogService::showModal(QWidget* parent, FileDialogKind kind, const QString& folder,
                                     const QString& name) {
  QFileDialog dialog(parent, {}, folder);
  dialog.setNameFilters(nameFilters(kind));
  if (kind == FileDialogKind::SavePng) {
    dialog.setDefaultSuffix("png");
  } else if (kind == FileDialogKind::SaveSvg) {
    dialog.setDefaultSuffix("svg");
  } else if (kind == FileDialogKind::SaveSheet) {
    dialog.setDefaultSuffix("pdf");
  } else {
    dialog.setDefaultSuffix("vtl");
  }
  dialog.setFileMode(QFileDialog::AnyFile);
  if (kind == FileDialogKind::OpenBackup) {
    showNewestFirst(dialog, folder);
  } else if (kind != FileDialogKind::Open) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
  }
  if (!name.isEmpty()) {
    dialog.selectFile(name);
  }
  if (dialog.exec() != QDialog::Accepted) {
    return {};
  }
  return QDir::toNativeSeparators(dialog.selectedFiles().value(0));
}

// The names are translated, the patterns stay as they stand.
QStringList FileDialogService::nameFilters(FileDialogKind kind) {
  const QString all = tr("All files") + " (*)";
  switch (kind) {
    case FileDialogKind::SavePng:
      return {tr("PNG pictures") + " (*.png)", all};
    case FileDialogKind::SaveSvg:
      return {tr("SVG drawings") + " (*.svg)", all};
    case FileDialogKind::SaveSheet:
      return {tr("PDF documents") + " (*.pdf)", tr("HTML pages") + " (*.html *.htm)"};
    default:
      break;
  }
  return {tr("Vantrel Files") + "(*.vtl)", all};
}

// A backup is looked for by when it was taken. Only Qt's own chooser can be
// told how to sort, so it gets that one, in its detail view with the newest
// first.
void FileDialogService::showNewestFirst(QFileDialog& dialog, const QString& folder) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setViewMode(QFileDialog::Detail);
  dialog.setDirectory(folder);
  if (auto* view = dialog.findChild<QTreeView*>("treeView")) {
    view->sortByColumn(ModifiedColumn, Qt::DescendingOrder);
  }
}

}  // namespace vantrel
