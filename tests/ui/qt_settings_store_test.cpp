// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/qt_settings_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "config/stored_settings.h"

using vantrel::QtSettingsStore;
using vantrel::StoredSettings;

TEST(QtSettingsStore, MissingValuesReadAsDefaults) {
  // Each test uses its own names, so values saved by one cannot show up as another's defaults.
  QtSettingsStore store("VantrelProgEmpty");
  StoredSettings settings(store);
  EXPECT_EQ(settings.port(), "Com1");
  EXPECT_EQ(settings.fileName(), "");
}

TEST(QtSettingsStore, ValuesSurviveInTheUsersConfigFile) {
  {
    // The scope destroys this store before the file is looked for, so nothing depends on an object
    // still in memory.
    QtSettingsStore store("VantrelProgRoundTrip");
    StoredSettings settings(store);
    settings.setPort("Com12");
    // The space and the non-ASCII letters check that the name comes back unchanged from the file.
    settings.setFileName("/home/flyer/models/größe F1A.vtl");
  }
  // Built from XDG_CONFIG_HOME, which must therefore be set when the test runs.
  const QString expected =
      QDir(qEnvironmentVariable("XDG_CONFIG_HOME"))
          .filePath("Local AppWizard-Generated Applications/VantrelProgRoundTrip.conf");
  EXPECT_TRUE(QFileInfo::exists(expected)) << expected.toStdString();

  // A second store under the same name has to get its values from the file.
  QtSettingsStore reopened("VantrelProgRoundTrip");
  StoredSettings settings(reopened);
  EXPECT_EQ(settings.port(), "Com12");
  EXPECT_EQ(settings.fileName(), "/home/flyer/models/größe F1A.vtl");
  EXPECT_EQ(reopened.fileName(), expected);

  // Another executable name is another place: nothing is found there.
  QtSettingsStore renamed("VantrelProgRenamed");
  EXPECT_EQ(StoredSettings(renamed).port(), "Com1");
}
