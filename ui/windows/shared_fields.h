// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "config/timer_image.h"
#include "ui/model/configuration_model.h"
#include "ui/widgets/dialog_units.h"

class QCheckBox;
class QComboBox;
class QWidget;

namespace vantrel {

class ImageField;
class SpinEdit;

// The settings the four data sets share, on the main window below the data
// set pages: the flags, the error and power-off timeouts, the go-to target
// and the two voltages. The controls show the configuration; a finished
// edit, a tick or a choice makes a step of it.
class SharedFields : public QObject {
  Q_OBJECT

 public:
  // The controls go onto `window` at their places, shifted right by
  // `wider` dialog units where they keep to the window's right edge.
  SharedFields(ConfigurationModel& model, QWidget* window, const DialogUnits& units, int wider);

  // In the order Tab visits them: the columns left of the Limits button,
  // and the voltages right of it.
  QList<QWidget*> leftColumns() const;
  QList<QWidget*> voltages() const;
  // The units of the row left of the voltages, its columns widened for
  // their texts: what else stands in that row is placed with them.
  const DialogUnits& rowUnits() const { return rowUnits_; }

 private:
  // A control of the row and its place in the layout, in dialog units.
  struct Place {
    QWidget* widget;
    QRect rect;
  };

  void placeRow();
  void placeVoltage(const DialogUnits& units);
  void createFlags(const DialogUnits& units);
  void createTimeouts(const DialogUnits& units);
  void createGoTo(const DialogUnits& units);
  void createVoltages(const DialogUnits& units, int wider);
  QCheckBox* createCheckBox(const DialogUnits& units, const QString& text, QRect rect);
  SpinEdit* createSpin(const DialogUnits& units, QRect rect, const ImageField& field,
                       QRect labelRect);
  // The three flag boxes with the offsets of their fields.
  std::array<std::pair<QCheckBox*, std::size_t>, 3> flags() const;

  void showChange(const ConfigurationChange& change);
  void showFlags();
  void showPowerOffTimeout();
  void showGoTo();
  void commit(const QString& what, const TimerImage& after, bool byArrow = false);
  void commitFlag(QCheckBox* box, const ImageField& field);
  void commitPowerSave();
  void commitPowerOffTimeout(bool byArrow);
  static void capTimeout(SpinEdit* spin);

  ConfigurationModel& model_;
  QWidget* window_;
  DialogUnits rowUnits_;
  std::vector<Place> rowPlaces_;
  QCheckBox* rdtBox_ = nullptr;
  QCheckBox* ledBox_ = nullptr;
  QCheckBox* soundBox_ = nullptr;
  QCheckBox* powerSaveBox_ = nullptr;
  SpinEdit* towErrorTimeout_ = nullptr;
  SpinEdit* accelerateErrorTimeout_ = nullptr;
  SpinEdit* powerOffTimeout_ = nullptr;
  QComboBox* goToList_ = nullptr;
  SpinEdit* minFlyVoltage_ = nullptr;
  SpinEdit* alarmVoltage_ = nullptr;
};

}  // namespace vantrel
