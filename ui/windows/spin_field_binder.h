// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace vantrel {

class ConfigurationChange;
class ConfigurationModel;
class ImageField;
class SpinEdit;

// An up-down edit bound to one field of the configuration: it takes the
// field's range, the values it can hold and its help from the field table,
// shows the field's value whenever a change touches it, and makes an edit
// the user finished one step named after the field (quick arrow presses
// join into one). An edit still being typed in ends when the model asks.
class SpinFieldBinder : public QObject {
  Q_OBJECT

 public:
  SpinFieldBinder(ConfigurationModel& model, const ImageField& field, SpinEdit* edit);

  const ImageField& field() const { return field_; }
  SpinEdit* edit() const { return edit_; }
  // Shows the value the configuration holds.
  void show();

 private:
  void follow(const ConfigurationChange& change);
  void commit(bool byArrow);

  ConfigurationModel& model_;
  const ImageField& field_;
  SpinEdit* edit_;
};

}  // namespace vantrel
