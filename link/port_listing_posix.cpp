// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_listing.h"

namespace vantrel {

std::vector<PortEntry> PresentPorts() {
  return ListPorts("/");
}

}  // namespace vantrel
