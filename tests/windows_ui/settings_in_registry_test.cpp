// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the stored settings live in the registry, under the
// organisation and the executable's base name, where the system's own
// registry calls find them.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "config/stored_settings.h"
#include "ui/services/qt_settings_store.h"

using namespace vantrel;

namespace {

// Checks that settings saved through StoredSettings arrive in the current user's registry as plain
// strings and can be loaded again by a new store. Key is the tree for a program name used only by
// these tests, and the fixture deletes it before and after each one, so that no value from an
// earlier run can make a test pass.
const wchar_t* const Key =
    L"Software\\Local AppWizard-Generated Applications\\VantrelProgRegistryTrip";

std::wstring RegistryString(const wchar_t* subKey, const wchar_t* name) {
  wchar_t value[512] = {};
  // Counted in bytes, not characters: 512 wide characters are 1024 bytes on Windows.
  DWORD size = sizeof value;
  const std::wstring path = std::wstring(Key) + L"\\" + subKey;
  // The flag accepts only string values, so a value stored as another type also reads as "(none)".
  if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name, RRF_RT_REG_SZ, nullptr, value, &size) !=
      ERROR_SUCCESS) {
    return L"(none)";
  }
  return value;
}

class SettingsInRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, Key); }
  void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, Key); }
};

}  // namespace

TEST_F(SettingsInRegistryTest, ValuesSurviveUnderTheOrganisationAndTheProgramsName) {
  {
    // The block destroys the store, so its values are written out before the registry is read.
    QtSettingsStore store("VantrelProgRegistryTrip");
    StoredSettings settings(store);
    settings.setPort("Com12");
    // The ö and ß would come back changed if the text were converted with the wrong encoding.
    settings.setFileName("C:\\Models\\größe F1A.vtl");
  }
  EXPECT_EQ(RegistryString(L"Settings", L"Port"), L"Com12");
  EXPECT_EQ(RegistryString(L"Settings", L"Filename"), L"C:\\Models\\größe F1A.vtl");

  QtSettingsStore reopened("VantrelProgRegistryTrip");
  StoredSettings settings(reopened);
  EXPECT_EQ(settings.port(), "Com12");
  EXPECT_EQ(settings.fileName(), "C:\\Models\\größe F1A.vtl");
  EXPECT_EQ(reopened.fileName(),
            "\\HKEY_CURRENT_USER\\Software\\Local AppWizard-Generated "
            "Applications\\VantrelProgRegistryTrip");
}

TEST_F(SettingsInRegistryTest, AnotherProgramNameFindsNothing) {
  {
    QtSettingsStore store("VantrelProgRegistryTrip");
    StoredSettings(store).setPort("Com7");
  }
  QtSettingsStore renamed("VantrelProgRegistryTripRenamed");
  // Com1 is what StoredSettings gives when nothing is stored; Com7 would mean that the two names
  // share settings.
  EXPECT_EQ(StoredSettings(renamed).port(), "Com1");
}
