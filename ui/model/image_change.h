// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUndoCommand>
#include <chrono>

#include "config/timer_image.h"

namespace vantrel {

class ConfigurationModel;

// One step of the configuration's history: the whole image before and
// after, which is small enough that every step can carry both, and so that
// undoing a step brings back exactly what it replaced, whatever it touched.
// Steps of one merge key made in quick succession join; a step that comes
// back to where it started leaves the history.
class ImageChange : public QUndoCommand {
 public:
  // Steps made further apart than this stand alone.
  static constexpr std::chrono::milliseconds MergeWithin{1000};

  // `madeAt`: when the step was made, by the model's clock.
  ImageChange(ConfigurationModel& model, const QString& name, const TimerImage& before,
              const TimerImage& after, QString mergeKey,
              std::chrono::steady_clock::time_point madeAt);

  void redo() override;
  void undo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

 private:
  ConfigurationModel& model_;
  TimerImage before_;
  TimerImage after_;
  QString mergeKey_;
  std::chrono::steady_clock::time_point madeAt_;  // of the latest step joined in
};

}  // namespace vantrel
