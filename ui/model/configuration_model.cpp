// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/model/configuration_model.h"

#include <QScopedValueRollback>
#include <utility>

#include "ui/model/image_change.h"

namespace vantrel {

ConfigurationModel::ConfigurationModel(QObject* parent, Clock clock)
    : QObject(parent), clock_(std::move(clock)) {
  heldImage_ = image_;
  connect(&history_, &QUndoStack::cleanChanged, this, &ConfigurationModel::tellModified);
}

ConfigurationModel::~ConfigurationModel() {
  // The steps point back here; they go first.
  history_.clear();
}

void ConfigurationModel::edit(const QString& name, const TimerImage& after, const StepMerge& merge,
                              ChangeOrigin origin) {
  if (after == image_) {
    return;
  }
  const QScopedValueRollback pushing(pushing_, origin);
  history_.push(new ImageChange(*this, name, image_, after, merge.key, clock_()));
}

void ConfigurationModel::load(const TimerImage& image, const QString& file, bool fileHoldsAll,
                              const std::optional<QByteArray>& content) {
  history_.clear();
  image_ = image;
  heldImage_ = image;
  heldContent_ = content;
  readFromTimerAt_ = {};
  beyondHeldFile_ = !fileHoldsAll;
  if (heldFile_ != file) {
    heldFile_ = file;
    emit heldFileChanged(file);
  }
  emit changed(ConfigurationChange::everything(ChangeOrigin::File));
  tellModified();
}

void ConfigurationModel::reloadHeldFile(const QString& name, const TimerImage& image,
                                        bool fileHoldsAll,
                                        const std::optional<QByteArray>& content) {
  edit(name, image, {}, ChangeOrigin::File);
  heldImage_ = image;
  heldContent_ = content;
  readFromTimerAt_ = {};
  beyondHeldFile_ = !fileHoldsAll;
  history_.setClean();
  tellModified();
}

void ConfigurationModel::takeFromTimer(const TimerImage& read, const QDateTime& at) {
  readFromTimerAt_ = at;
  //: The step in Edit's Undo list that a read-out made: the Timer menu's "Read out!".
  edit(tr("Read out!"), read, {}, ChangeOrigin::Timer);
}

void ConfigurationModel::noteSaved(const QString& file, const std::optional<QByteArray>& content) {
  heldImage_ = image_;
  heldContent_ = content;
  readFromTimerAt_ = {};
  beyondHeldFile_ = false;
  if (heldFile_ != file) {
    heldFile_ = file;
    emit heldFileChanged(file);
  }
  history_.setClean();
  tellModified();
}

bool ConfigurationModel::modified() const {
  return beyondHeldFile_ || !history_.isClean();
}

void ConfigurationModel::apply(const TimerImage& image) {
  const ConfigurationChange change = ConfigurationChange::between(image_, image, pushing_);
  image_ = image;
  if (!change.empty()) {
    emit changed(change);
  }
}

void ConfigurationModel::tellModified() {
  if (modified() != modified_) {
    modified_ = modified();
    emit modifiedChanged(modified_);
  }
}

}  // namespace vantrel
