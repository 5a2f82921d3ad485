// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/adapter_claims.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <system_error>

#include "config/printable_text.h"
#include "link/port_holders.h"

namespace vantrel {

namespace fs = std::filesystem;

namespace {

constexpr const char* OwnRuleFile = "/etc/udev/rules.d/99-vantrel-timer.rules";
constexpr std::array<const char*, 3> RuleFolders{"etc/udev/rules.d", "usr/lib/udev/rules.d",
                                                 "lib/udev/rules.d"};

std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool BrlttyInstalled(const fs::path& root) {
  std::error_code error;
  return fs::exists(root / "usr/bin/brltty", error) || fs::exists(root / "bin/brltty", error);
}

// brltty's own rule file, as the system would name it; the usual place when
// none is found.
std::string BrlttyRuleFile(const fs::path& root) {
  for (const char* folder : RuleFolders) {
    std::error_code error;
    for (const auto& file : fs::directory_iterator(root / folder, error)) {
      const std::string name = file.path().filename().string();
      if (name.find("brltty") != std::string::npos && file.path().extension() == ".rules") {
        std::string rule = "/";
        rule += (fs::path(folder) / name).string();
        return rule;
      }
    }
  }
  return "/usr/lib/udev/rules.d/85-brltty.rules";
}

// Whether a rule of brltty claims the adapter: a line that names both its
// vendor and its product.
bool BrlttyClaims(const fs::path& root, const std::string& vendor, const std::string& product) {
  const std::string file = BrlttyRuleFile(root);
  std::ifstream rules(root / fs::path(file).relative_path());
  std::string line;
  while (std::getline(rules, line)) {
    const std::string lowered = Lowered(line);
    if (lowered.find(Lowered(vendor)) != std::string::npos &&
        lowered.find(Lowered(product)) != std::string::npos) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string BrlttyFix(const fs::path& root, const PortEntry* adapter) {
  const std::string rules = BrlttyRuleFile(root);
  std::string text =
      "brltty, the driver for braille displays, takes adapters like this one for itself. "
      "Without a braille display, remove it: sudo apt remove brltty. Or keep it off this "
      "adapter: copy " +
      PrintableText(rules) + " to /etc/udev/rules.d/ and delete the line there that names ";
  text += adapter && !adapter->vendorId.empty()
              ? PrintableText(adapter->vendorId + "/" + adapter->productId)
              : std::string("the adapter's vendor and product");
  return text + ", then plug the adapter in again.";
}

std::string ModemManagerFix(const PortEntry* adapter, const std::string& device) {
  const std::string match =
      adapter && !adapter->vendorId.empty()
          ? "ATTRS{idVendor}==\"" + PrintableText(adapter->vendorId) + "\", ATTRS{idProduct}==\"" +
                PrintableText(adapter->productId) + "\""
          : "KERNEL==\"" + PrintableText(fs::path(device).filename().string()) + "\"";
  return std::string(
             "ModemManager tries every new adapter as a modem. Keep it off this one with a udev "
             "rule: put the line\n") +
         match + ", ENV{ID_MM_DEVICE_IGNORE}=\"1\"\ninto " + OwnRuleFile +
         ", run sudo udevadm control --reload, and plug the adapter in again.";
}

std::string VanishedAdapter(const fs::path& root, const std::vector<PortEntry>& ports) {
  if (!BrlttyInstalled(root)) {
    return {};
  }
  std::error_code error;
  for (const auto& usb : fs::directory_iterator(root / "sys/bus/usb/devices", error)) {
    PortEntry adapter;
    adapter.vendorId = FirstLine(usb.path() / "idVendor");
    adapter.productId = FirstLine(usb.path() / "idProduct");
    adapter.product = FirstLine(usb.path() / "product");
    const bool hasPort = std::any_of(ports.begin(), ports.end(), [&](const PortEntry& port) {
      return port.usbId() == adapter.usbId();
    });
    if (adapter.vendorId.empty() || hasPort ||
        !BrlttyClaims(root, adapter.vendorId, adapter.productId)) {
      continue;
    }
    const std::string name = adapter.product.empty() ? "" : PrintableText(adapter.product) + ", ";
    return "An adapter (" + name + PrintableText(adapter.usbId()) +
           ") is plugged in but has no port: it vanished as soon as it appeared. " +
           BrlttyFix(root, &adapter);
  }
  return {};
}

}  // namespace vantrel
