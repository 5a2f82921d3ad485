// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "config/timer_image.h"

class QLabel;
class QTableWidget;

namespace vantrel {

// Chooses one of the earlier versions of the window's file: lists them
// newest first with when each was saved, in local time, and its size, and
// shows for the one chosen the fields in which it differs from the window,
// named as the review names them. It only asks; whoever opened it loads
// the version.
class EarlierVersionWindow : public QDialog {
  Q_OBJECT

 public:
  // The versions kept in `folder`; `shown` is what the window shows.
  EarlierVersionWindow(const QString& folder, const TimerImage& shown, QWidget* parent);

  QTableWidget* versions() const { return versions_; }
  QTableWidget* differences() const { return differences_; }
  // The version chosen; empty when there is none.
  QString chosen() const;

 private:
  static QString sizeText(int bytes);
  // The line above the fields that differ.
  static QString differenceText(int fields);
  void fillVersions(const QString& folder);
  void showDifferences();
  void widen();
  void fitScreen();

  TimerImage shown_;
  std::vector<QString> paths_;  // each row's version
  QTableWidget* versions_ = nullptr;
  QLabel* summary_ = nullptr;
  QTableWidget* differences_ = nullptr;
};

}  // namespace vantrel
