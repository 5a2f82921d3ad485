// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <string>

#include "config/settings_store.h"
#include "ui/widgets/look.h"

class QComboBox;

namespace vantrel {

// The language and the look, on a copy: nothing changes before OK.
class SettingsWindow : public QDialog {
  Q_OBJECT

 public:
  struct Choice {
    // A language code, or "System".
    std::string language;
    Look::Kind look = Look::Kind::System;
  };

  SettingsWindow(const Choice& current, QWidget* parent);
  Choice choice() const;

  // Opens the window over `parent` on the stored settings. OK stores the
  // choice and puts the look on at once. True when the windows are to speak
  // another language: they build their texts once, so the caller builds
  // them again.
  static bool edit(SettingsStore& store, QWidget* parent);

 private:
  QComboBox* languages_ = nullptr;
  QComboBox* looks_ = nullptr;
};

}  // namespace vantrel
