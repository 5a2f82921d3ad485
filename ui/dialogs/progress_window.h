// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "link/transfer_observer.h"

class QDialog;
class QLabel;
class QProgressBar;
class QWidget;

namespace vantrel {

// The small window a transfer shows while it moves bytes to or from the
// timer. The transfer runs on the user-interface thread, so between bytes
// this window pumps the pending events to keep the program painted, and it
// holds the window that started the transfer disabled until it closes, so
// that no second command can start meanwhile. It cannot stop a transfer;
// only the program ending does, once the block under way is whole.
//
// The object lives for one transfer; the window itself exists only between
// open and close. Without a window the operations have nothing to show and
// only pump events. Following a transfer, it opens once the timer has
// answered, on `owner` (the active window when null), and each phase then
// shows its status and bounds.
class ProgressWindow : public QObject, public TransferObserver {
  Q_OBJECT

 public:
  // The window's title says what the transfer does, in the user's language.
  //: Title of the small window a read from the timer shows while it runs.
  static constexpr const char* Reading = QT_TR_NOOP("Reading the timer");
  //: Title of the small window a write to the timer shows while it runs.
  static constexpr const char* Programming = QT_TR_NOOP("Programming the timer");

  // `title` is Reading or Programming.
  explicit ProgressWindow(const char* title, QWidget* owner = nullptr);
  ~ProgressWindow() override;

  void phaseBegan(const TransferPhase& phase) override;
  void progress(int position) override { showProgress(position); }
  StopRequest stopRequest() override;

  // Disables the window the user is working in (`owner`, or the active
  // window when null) and creates this window, hidden, as its child.
  // Returns whether the window was created.
  bool open(QWidget* owner = nullptr);
  void show();
  void showStatus(const QString& text);
  // Upper must be greater than lower.
  void setBounds(int lower, int upper);
  // Called once per byte with the position after it, so that the last byte
  // fills the bar: pumps the pending events first, then moves the bar.
  void showProgress(int position);
  // Enables the owner again before the window goes, so that the owner, not
  // some other program's window, becomes active, with the focus back in
  // the control that had it.
  void close();

  QDialog* window() const;
  QWidget* owner() const;
  bool isShown() const;
  QString percentText() const;
  int barValue() const;  // -1 without a window

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static QWidget* findOwner();
  void createWindow(QWidget* parent);
  void fitWidthToTitle();
  static void processPendingEvents();
  void showPercent(int position);
  static QString percentShown(int percent);

  QString title_;
  QPointer<QWidget> transferOwner_;
  int lower_ = 0;
  int upper_ = 100;
  QPointer<QWidget> owner_;
  bool ownerDisabled_ = false;
  QPointer<QWidget> ownerFocus_;
  QPointer<QDialog> window_;
  QPointer<QProgressBar> bar_;
  QPointer<QLabel> percent_;
  QPointer<QLabel> status_;
};

}  // namespace vantrel
