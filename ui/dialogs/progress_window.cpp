// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/progress_window.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "ui/services/stop_signal_watcher.h"
#include "ui/services/translated_text.h"
#include "ui/widgets/button_fit.h"
#include "ui/widgets/dialog_units.h"
#include "ui/widgets/title_room.h"

namespace vantrel {

namespace {

QLabel* makeLabel(QWidget* parent, const QString& text, const QString& name, const QRect& rect) {
  auto* label = new QLabel(text, parent);
  label->setAccessibleName(name);
  label->setGeometry(rect);
  return label;
}

}  // namespace

ProgressWindow::ProgressWindow(const char* title, QWidget* owner)
    : title_(tr(title)), transferOwner_(owner) {}

ProgressWindow::~ProgressWindow() {
  if (window_) {
    close();
  }
}

bool ProgressWindow::open(QWidget* owner) {
  owner_ = owner ? owner : findOwner();
  if (owner_ && owner_->isEnabled()) {
    // Disabling the owner takes the focus from its control, and enabling it
    // again gives it to the first control of all (OK, in the main window).
    ownerFocus_ = owner_->focusWidget();
    owner_->setEnabled(false);
    ownerDisabled_ = true;
  }
  // The window is made after its owner is disabled: a child window that
  // already exists would take on the disabled state and refuse its own keys.
  createWindow(owner_);
  return !window_.isNull();
}

// The main window runs modally, and so does the limit setup window over it;
// whichever of them is on top is the one the user started the transfer from.
QWidget* ProgressWindow::findOwner() {
  if (QWidget* modal = QApplication::activeModalWidget()) {
    return modal;
  }
  return QApplication::activeWindow();
}

// A child of the owner, so that the owner's modality does not block it.
void ProgressWindow::createWindow(QWidget* parent) {
  const QFont font = DialogUnits::dialogFont();
  const DialogUnits units(font);
  window_ = new QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  window_->setWindowTitle(title_);
  window_->setFont(font);
  window_->setFixedSize(units.x(186), units.y(86));
  window_->installEventFilter(this);

  bar_ = new QProgressBar(window_);
  bar_->setAccessibleName(tr("Progress"));
  bar_->setGeometry(units.rect(18, 49, 148, 15));
  bar_->setTextVisible(false);
  bar_->setRange(lower_, upper_);
  bar_->setValue(lower_);

  percent_ = makeLabel(window_, percentShown(0), tr("Percent"), units.rect(81, 36, 23, 8));
  //: The status line's text until the transfer names what it does; hardly ever seen.
  status_ = makeLabel(window_, tr("Static"), tr("Status"), units.rect(19, 15, 151, 9));

  auto* cancel = new QPushButton(tr("Cancel"), window_);
  cancel->setAccessibleName(cancel->text());
  cancel->setGeometry(units.rect(129, 7, 50, 14));
  fitRowToText({cancel}, true);
  cancel->setEnabled(false);
  cancel->hide();
  fitWidthToTitle();
}

// A language whose title runs longer than the window gets a wider window,
// its controls kept in the middle, so that the title bar shows it whole.
void ProgressWindow::fitWidthToTitle() {
  const int extra = titleRoom(title_) - window_->width();
  if (extra <= 0) {
    return;
  }
  window_->setFixedWidth(window_->width() + extra);
  for (QWidget* child : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    child->move(child->x() + extra / 2, child->y());
  }
}

// A phase after the first keeps the window, unless it was closed meanwhile
// for a question.
void ProgressWindow::phaseBegan(const TransferPhase& phase) {
  if (!window_) {
    open(transferOwner_);
    show();
  }
  showStatus(translatedText(MessageText(phase.status)));
  setBounds(phase.first, phase.end);
}

StopRequest ProgressWindow::stopRequest() {
  return StopSignalWatcher::stopAsked() ? StopRequest::AfterBlock : StopRequest::None;
}

void ProgressWindow::show() {
  if (window_) {
    window_->show();
  }
}

void ProgressWindow::showStatus(const QString& text) {
  if (status_) {
    status_->setText(text);
  }
}

void ProgressWindow::setBounds(int lower, int upper) {
  lower_ = lower;
  upper_ = upper;
  if (bar_) {
    bar_->setRange(lower, upper);
  }
}

void ProgressWindow::showProgress(int position) {
  processPendingEvents();
  if (bar_) {
    bar_->setValue(position);
  }
  showPercent(position);
}

void ProgressWindow::close() {
  if (ownerDisabled_ && owner_) {
    owner_->setEnabled(true);
    // Not a focus the user gave: with Manual Config on, it moves no servo.
    if (ownerFocus_ && ownerFocus_->isEnabled() && ownerFocus_->isVisible()) {
      ownerFocus_->setFocus(Qt::OtherFocusReason);
    }
  }
  ownerDisabled_ = false;
  ownerFocus_ = nullptr;
  // Nothing of this object is to be reached while the window goes.
  QDialog* window = window_;
  if (window) {
    window->removeEventFilter(this);
  }
  window_ = nullptr;
  bar_ = nullptr;
  percent_ = nullptr;
  status_ = nullptr;
  delete window;
}

QDialog* ProgressWindow::window() const {
  return window_;
}

QWidget* ProgressWindow::owner() const {
  return owner_;
}

bool ProgressWindow::isShown() const {
  return window_ && window_->isVisible();
}

QString ProgressWindow::percentText() const {
  return percent_ ? percent_->text() : QString();
}

int ProgressWindow::barValue() const {
  return bar_ ? bar_->value() : -1;
}

// Paints, this window's own keys and whatever else is queued for the thread
// run here, between two bytes of the transfer.
void ProgressWindow::processPendingEvents() {
  QCoreApplication::processEvents();
}

// Rewrites the text only when it changes: a transfer calls this once per
// byte, but the text changes about a hundred times at most.
void ProgressWindow::showPercent(int position) {
  if (!percent_) {
    return;
  }
  int percent = (position - lower_) * 100 / (upper_ - lower_);
  // A position past the upper bound wraps around; the upper bound itself
  // still reads 100.
  if (percent != 100) {
    percent %= 100;
  }
  const QString text = percentShown(percent);
  if (percent_->text() != text) {
    percent_->setText(text);
  }
}

QString ProgressWindow::percentShown(int percent) {
  //: How much of the transfer is done, in percent: "0%" to "100%".
  return tr("%1%").arg(percent);
}

// There is no way to stop a transfer: Escape and the close box only take the
// window off the screen. The transfer goes on, and close still enables the
// owner. Enter finds no visible default button and does nothing.
bool ProgressWindow::eventFilter(QObject* watched, QEvent* event) {
  // The type first: a window that is being destroyed by its parent still
  // sends events on its way, and is no longer a dialog to compare with.
  const bool closing = event->type() == QEvent::Close || event->type() == QEvent::KeyPress;
  if (!closing || watched != window_) {
    return QObject::eventFilter(watched, event);
  }
  if (event->type() == QEvent::Close) {
    window_->hide();
    event->ignore();  // refused, so nothing else of the close runs
    return true;
  }
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
    window_->hide();
    return true;
  }
  return false;
}

}  // namespace vantrel
