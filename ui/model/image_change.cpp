// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/model/image_change.h"

#include <utility>

#include "ui/model/configuration_model.h"

namespace vantrel {

namespace {

// Qt joins only steps of equal ids; the key then decides.
constexpr int MergingStep = 1;

}  // namespace

ImageChange::ImageChange(ConfigurationModel& model, const QString& name, const TimerImage& before,
                         const TimerImage& after, QString mergeKey,
                         std::chrono::steady_clock::time_point madeAt)
    : QUndoCommand(name),
      model_(model),
      before_(before),
      after_(after),
      mergeKey_(std::move(mergeKey)),
      madeAt_(madeAt) {}

void ImageChange::redo() {
  model_.apply(after_);
}

void ImageChange::undo() {
  model_.apply(before_);
}

// QUndoStack never tries to join steps whose id is -1.
int ImageChange::id() const {
  return mergeKey_.isEmpty() ? -1 : MergingStep;
}

bool ImageChange::mergeWith(const QUndoCommand* other) {
  const auto* next = static_cast<const ImageChange*>(other);
  if (next->mergeKey_ != mergeKey_ || next->madeAt_ - madeAt_ > MergeWithin) {
    return false;
  }
  after_ = next->after_;
  madeAt_ = next->madeAt_;
  setObsolete(after_ == before_);
  return true;
}

}  // namespace vantrel
