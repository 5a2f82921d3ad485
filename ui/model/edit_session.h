// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace vantrel {

// What the user works with beside the configuration itself, shared by the
// windows and the commands: the file name the window offers for saving, the
// port, Manual Config, and the data set on show. The windows show it and
// follow its signals; commands change it without knowing any window.
class EditSession : public QObject {
  Q_OBJECT

 public:
  explicit EditSession(QObject* parent = nullptr) : QObject(parent) {}

  const QString& fileName() const { return fileName_; }
  void setFileName(const QString& name);
  const QString& portName() const { return portName_; }
  void setPortName(const QString& name) { portName_ = name; }
  // 0 off, 1 on; the servos follow the edits while it is on.
  int manualConfig() const { return manualConfig_; }
  void setManualConfig(int state);
  // 1..4.
  int shownDataSet() const { return shownDataSet_; }
  void showDataSet(int n);

 signals:
  void fileNameChanged(const QString& name);
  void manualConfigChanged(int state);
  void shownDataSetChanged(int n);

 private:
  QString fileName_;
  QString portName_;
  int manualConfig_ = 0;
  int shownDataSet_ = 1;
};

}  // namespace vantrel
