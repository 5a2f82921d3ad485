#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QDialog;
class QLabel;
class QProgressBar;
class QWidget;

namespace vantrel {

// The small window a transfer shows while it moves bytes to or from the
// timer. The transfer runs on the user-interface thread, so between bytes
// this window pumps the pending events to keep the program painted, and it
// holds the window that started the transfer disabled until it closes, so
// that no second command can start meanwhile. It cannot stop a transfer.
//
// The object lives for one transfer; the window itself exists only between
// Open and Close. Without a window the operations have nothing to show and
// only pump events.
class CProgressDlg : public QObject {
  Q_OBJECT

 public:
  CProgressDlg();
  ~CProgressDlg() override;

  // Disables the window the user is working in and creates this window,
  // hidden, as its child. Returns whether the window was created.
  bool Open();
  void show();
  void ShowStatus(const QString& text);
  // Upper must be greater than lower.
  void SetBounds(int lower, int upper);
  // Called once per byte: pumps the pending events first, then moves the bar.
  void ShowProgress(int position);
  // Enables the owner again before the window goes, so that the owner, not
  // some other program's window, becomes active.
  void Close();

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
  static void ProcessPendingMessages();
  void ShowPercent(int position);

  int lower_ = 0;
  int upper_ = 100;
  QPointer<QWidget> owner_;
  bool ownerDisabled_ = false;
  QPointer<QDialog> window_;
  QPointer<QProgressBar> bar_;
  QPointer<QLabel> percent_;
  QPointer<QLabel> status_;
};

}  // namespace vantrel
