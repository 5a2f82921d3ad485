// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>

#include "ui/dialogs/settings_window.h"
#include "ui/services/translations.h"

using namespace vantrel;

// A German session's program speaks German when the language is left to
// the desktop: its own texts and Qt's buttons.
TEST(LanguageFromLang, SystemIsTheLanguageLangNames) {
  const Translations translations("System");
  const SettingsWindow window({"System", Look::Kind::System}, nullptr);
  EXPECT_EQ(window.windowTitle(), "Einstellungen");
  const auto* buttons = window.findChild<QDialogButtonBox*>();
  EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), "Abbrechen");
}
