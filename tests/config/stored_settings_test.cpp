// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/stored_settings.h"

#include <gtest/gtest.h>

#include "config/memory_settings_store.h"

using namespace vantrel;

// The defaults are read before any setter runs. Reading the store directly pins the section and
// key names, which a round trip through the getters alone would not notice changing.
TEST(StoredSettings, DefaultsThenRoundTripInSectionSettings) {
  MemorySettingsStore store;
  StoredSettings settings(store);
  EXPECT_EQ(settings.port(), "Com1");
  EXPECT_EQ(settings.fileName(), "");

  settings.setPort("Com12");
  settings.setFileName("C:\\models\\f1a.vtl");
  EXPECT_EQ(store.readString("Settings", "Port", ""), "Com12");
  EXPECT_EQ(store.readString("Settings", "Filename", ""), "C:\\models\\f1a.vtl");
  EXPECT_EQ(settings.port(), "Com12");
}

// The language and the look sit beside the port and the file name, and
// writing them leaves those two as they were.
TEST(StoredSettings, LanguageAndLookAreSystemUntilChosenAndKeepThePortAndFile) {
  MemorySettingsStore store;
  StoredSettings settings(store);
  EXPECT_EQ(settings.language(), "System");
  EXPECT_EQ(settings.theme(), "System");
  settings.setPort("Com3");
  settings.setFileName("f1b.vtl");

  settings.setLanguage("zh_CN");
  settings.setTheme("HighContrast");
  EXPECT_EQ(store.readString("Settings", "Language", ""), "zh_CN");
  EXPECT_EQ(store.readString("Settings", "Theme", ""), "HighContrast");
  EXPECT_EQ(settings.language(), "zh_CN");
  EXPECT_EQ(settings.theme(), "HighContrast");
  EXPECT_EQ(settings.port(), "Com3");
  EXPECT_EQ(settings.fileName(), "f1b.vtl");
}
