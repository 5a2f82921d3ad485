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
// Where rules of one's own go, and override those the system brings.
constexpr const char* RuleFolder = "/etc/udev/rules.d/";
const MessageText Space = MessageText::Verbatim(" ");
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

// The program names and commands are the system's, and stay as they are in
// every language.
MessageText BrlttyFix(const fs::path& root, const PortEntry* adapter) {
  const std::string rules = PrintableText(BrlttyRuleFile(root));
  const MessageText takes =
      MessageText(VANTREL_TEXT("%1, the driver for braille displays, takes adapters like this one "
                               "for itself."),
                  {"brltty"}) +
      Space +
      MessageText(VANTREL_TEXT("Without a braille display, remove it: %1."),
                  {"sudo apt remove brltty"}) +
      Space;
  if (adapter && !adapter->vendorId.empty()) {
    return takes + MessageText(VANTREL_TEXT("Or keep it off this adapter: copy %1 to %2 and delete "
                                            "the line there that names %3, then plug the adapter "
                                            "in again."),
                               {rules, RuleFolder,
                                PrintableText(adapter->vendorId + "/" + adapter->productId)});
  }
  return takes + MessageText(VANTREL_TEXT("Or keep it off this adapter: copy %1 to %2 and delete "
                                          "the line there that names the adapter's vendor and "
                                          "product, then plug the adapter in again."),
                             {rules, RuleFolder});
}

MessageText ModemManagerFix(const PortEntry* adapter, const std::string& device) {
  const std::string match =
      adapter && !adapter->vendorId.empty()
          ? "ATTRS{idVendor}==\"" + PrintableText(adapter->vendorId) + "\", ATTRS{idProduct}==\"" +
                PrintableText(adapter->productId) + "\""
          : "KERNEL==\"" + PrintableText(fs::path(device).filename().string()) + "\"";
  return MessageText(VANTREL_TEXT("%1 tries every new adapter as a modem."), {"ModemManager"}) +
         Space +
         MessageText(VANTREL_TEXT("Keep it off this one with a udev rule: put the line\n%1\ninto "
                                  "%2, run %3, and plug the adapter in again."),
                     {match + ", ENV{ID_MM_DEVICE_IGNORE}=\"1\"", OwnRuleFile,
                      "sudo udevadm control --reload"});
}

MessageText VanishedAdapter(const fs::path& root, const std::vector<PortEntry>& ports) {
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
    const MessageText vanished =
        adapter.product.empty()
            ? MessageText(VANTREL_TEXT("An adapter (%1) is plugged in but has no port: it "
                                       "vanished as soon as it appeared."),
                          {PrintableText(adapter.usbId())})
            : MessageText(VANTREL_TEXT("An adapter (%1, %2) is plugged in but has no port: it "
                                       "vanished as soon as it appeared."),
                          {PrintableText(adapter.product), PrintableText(adapter.usbId())});
    return vanished + Space + BrlttyFix(root, &adapter);
  }
  return {};
}

}  // namespace vantrel
