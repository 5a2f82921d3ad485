// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/settings_window.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "config/stored_settings.h"
#include "ui/services/translations.h"
#include "ui/widgets/dialog_units.h"

namespace vantrel {

namespace {

QComboBox* comboBox(const QString& name, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setAccessibleName(name);
  return box;
}

void select(QComboBox* box, const QVariant& value) {
  box->setCurrentIndex(std::max(0, box->findData(value)));
}

}  // namespace

SettingsWindow::SettingsWindow(const Choice& current, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Settings"));
  setFont(DialogUnits::dialogFont());
  languages_ = comboBox(tr("Language"), this);
  languages_->addItem(tr("System"), QString(StoredSettings::System));
  for (const Translations::Language& language : Translations::languages()) {
    languages_->addItem(QString::fromUtf8(language.name), QString(language.code));
  }
  select(languages_, QString::fromStdString(current.language));
  looks_ = comboBox(tr("Look"), this);
  for (const Look::Kind look : Look::all()) {
    looks_->addItem(Look::title(look), static_cast<int>(look));
  }
  select(looks_, static_cast<int>(current.look));
  auto* form = new QFormLayout;
  form->addRow(tr("&Language:"), languages_);
  form->addRow(tr("L&ook:"), looks_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

SettingsWindow::Choice SettingsWindow::choice() const {
  return {languages_->currentData().toString().toStdString(),
          static_cast<Look::Kind>(looks_->currentData().toInt())};
}

bool SettingsWindow::edit(SettingsStore& store, QWidget* parent) {
  StoredSettings stored(store);
  const std::string before = stored.language();
  SettingsWindow window({before, Look::fromStored(stored.theme())}, parent);
  if (window.exec() != QDialog::Accepted) {
    return false;
  }
  const Choice choice = window.choice();
  stored.setLanguage(choice.language);
  stored.setTheme(Look::stored(choice.look));
  Look::apply(choice.look);
  return !Translations::sameLanguage(before, choice.language);
}

}  // namespace vantrel
