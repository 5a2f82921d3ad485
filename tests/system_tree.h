// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "link/port_diagnosis.h"

namespace vantrel {

// A small copy of the parts of a system that tell about its serial ports:
// /sys, /dev, /proc, /etc/group and the udev rule folders, under a scratch
// folder that the code under test takes as its root.
class SystemTree {
 public:
  SystemTree()
      : root_(std::filesystem::temp_directory_path() /
              ("vantrel-system-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(root_ / "sys/class/tty");
    std::filesystem::create_directories(root_ / "dev");
  }
  ~SystemTree() { std::filesystem::remove_all(root_); }
  SystemTree(const SystemTree&) = delete;
  SystemTree& operator=(const SystemTree&) = delete;

  const std::filesystem::path& root() const { return root_; }

  void file(const std::string& path, const std::string& text) const {
    std::filesystem::create_directories((root_ / path).parent_path());
    std::ofstream(root_ / path) << text;
  }
  void link(const std::string& path, const std::string& target) const {
    std::filesystem::create_directories((root_ / path).parent_path());
    std::filesystem::create_symlink(target, root_ / path);
  }

  // A USB adapter with its port `device`, as the kernel shows one: the
  // adapter's words on the USB device, the port on its interface.
  void usbAdapter(const std::string& device, const std::string& usbPath, const std::string& vendor,
                  const std::string& product, const std::string& name,
                  const std::string& serial) const {
    const std::string usb = "sys/devices/pci0000:00/usb1/" + usbPath;
    file(usb + "/idVendor", vendor + "\n");
    file(usb + "/idProduct", product + "\n");
    file(usb + "/product", name + "\n");
    file(usb + "/manufacturer", "Silicon Labs\n");
    if (!serial.empty()) {
      file(usb + "/serial", serial + "\n");
    }
    const std::string port = usb + "/" + usbPath + ":1.0/" + device;
    std::filesystem::create_directories(root_ / port);
    link(port + "/driver", "../../../../../../bus/usb-serial/drivers/cp210x");
    link("sys/class/tty/" + device + "/device", (root_ / port).string());
    file("dev/" + device, "");
    link("sys/bus/usb/devices/" + usbPath, (root_ / usb).string());
  }
  // A PC's own serial port, with a UART behind it or not.
  void builtInPort(const std::string& device, bool uart) const {
    const std::string platform = "sys/devices/platform/serial8250";
    std::filesystem::create_directories(root_ / platform);
    if (!std::filesystem::is_symlink(root_ / platform / "driver")) {
      link(platform + "/driver", "../../../bus/platform/drivers/serial8250");
    }
    link("sys/class/tty/" + device + "/device", (root_ / platform).string());
    file("sys/class/tty/" + device + "/type", uart ? "4\n" : "0\n");
    file("dev/" + device, "");
  }
  // A process of `command` with `device` open.
  void process(int pid, const std::string& command, const std::string& device) const {
    const std::string folder = "proc/" + std::to_string(pid);
    file(folder + "/comm", command + "\n");
    link(folder + "/fd/0", "/dev/null");
    link(folder + "/fd/5", device);
  }
  // The other end of pseudo-terminal `index` (a terminal window, a
  // simulated timer): its master, and its slave held open beside it.
  void terminalEnd(int pid, const std::string& command, int index) const {
    process(pid, command, "/dev/pts/" + std::to_string(index));
    const std::string folder = "proc/" + std::to_string(pid);
    link(folder + "/fd/6", "/dev/ptmx");
    file(folder + "/fdinfo/6",
         "pos:\t0\nflags:\t02100002\ntty-index:\t" + std::to_string(index) + "\n");
  }

  SystemView view(const std::string& user = "pilot", std::vector<unsigned> groups = {}) const {
    return {root_, user, std::move(groups), 0};
  }
  static unsigned ownGroup() { return static_cast<unsigned>(::getegid()); }

 private:
  std::filesystem::path root_;
};

}  // namespace vantrel
