// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUndoStack>
#include <chrono>
#include <functional>
#include <optional>

#include "config/timer_image.h"
#include "ui/model/configuration_change.h"

namespace vantrel {

class ImageChange;

// What may join a step to the one before it: steps of the same key made in
// quick succession become one, as the presses of an up-down's arrow do.
struct StepMerge {
  QString key;  // empty: the step stands alone
};

// The configuration being edited, the one copy of the user's work that
// every window shows: the timer image, the file it came from and what that
// file holds, when it came from the timer, and the history
// of the steps that made the image what it is. Windows show it and write
// into it when an edit is finished; commands work on it. Its modified mark
// is the history's: back at the state that was opened or saved, nothing is
// left to save.
class ConfigurationModel : public QObject {
  Q_OBJECT

 public:
  // The time steps are made at, which joins quick ones; a test may give a
  // clock of its own.
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  explicit ConfigurationModel(QObject* parent = nullptr,
                              Clock clock = std::chrono::steady_clock::now);
  ~ConfigurationModel() override;

  const TimerImage& image() const { return image_; }

  // One step of the history that makes `after` the image; none when the
  // image already is `after`. A new step drops what could be redone.
  void edit(const QString& name, const TimerImage& after, const StepMerge& merge = {},
            ChangeOrigin origin = ChangeOrigin::User);
  // A whole new image that no step led to: the start, a file opened. The
  // history begins again there. `file` is where it came from (empty for
  // none); `fileHoldsAll` is false when the file held only part of it, so
  // that the rest is a change no file holds yet. `content` is every byte the
  // file held, which tells later whether someone else changed it.
  void load(const TimerImage& image, const QString& file, bool fileHoldsAll = true,
            const std::optional<QByteArray>& content = std::nullopt);
  // The held file holds `image` now, written by another program: one step,
  // which undo takes back to the values it replaced, and the state with
  // nothing left to save is the file's new one. `fileHoldsAll` and
  // `content` are as for load.
  void reloadHeldFile(const QString& name, const TimerImage& image, bool fileHoldsAll,
                      const std::optional<QByteArray>& content);
  // Read out!: one step, which undo takes back to the values it replaced.
  void takeFromTimer(const TimerImage& read, const QDateTime& at);
  // The image was written to `file`, which now holds it: nothing is left to
  // save until the next step. `content` is every byte the file now holds.
  void noteSaved(const QString& file, const std::optional<QByteArray>& content = std::nullopt);

  bool modified() const;
  const QString& heldFile() const { return heldFile_; }
  // What the held file holds, or the image at start when there is none.
  const TimerImage& heldImage() const { return heldImage_; }
  // Every byte the held file held when it was opened or last saved; none
  // when that is not known.
  const std::optional<QByteArray>& heldContent() const { return heldContent_; }
  // When the image came out of the timer; invalid once a file was opened or
  // saved since.
  const QDateTime& readFromTimerAt() const { return readFromTimerAt_; }

  QUndoStack& history() { return history_; }

  // Every edit still being typed in, in any window, becomes a step, so that
  // what a command takes is what the user sees; CommandSet::run asks for it
  // before each command the user chooses.
  void finishPendingEdits() { emit pendingEditsWanted(); }

 signals:
  // The fields `change` names hold new values, and why. A whole new image
  // without a step (the start, a file opened) names every field.
  void changed(const ConfigurationChange& change);
  // Answered by whatever holds an edit being typed in: it finishes the edit.
  void pendingEditsWanted();
  void modifiedChanged(bool modified);
  void heldFileChanged(const QString& file);

 private:
  friend class ImageChange;
  // The image a step makes, or the one it undoes back to.
  void apply(const TimerImage& image);
  void tellModified();

  TimerImage image_;
  TimerImage heldImage_;
  QString heldFile_;
  std::optional<QByteArray> heldContent_;
  QDateTime readFromTimerAt_;
  QUndoStack history_;
  Clock clock_;
  // Where the step being made comes from; a step applied again is the
  // history's.
  ChangeOrigin pushing_ = ChangeOrigin::History;
  bool beyondHeldFile_ = false;  // the image holds bytes the held file never had
  bool modified_ = false;        // as last told
};

}  // namespace vantrel
