// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/standard_descriptors.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace vantrel {

#ifdef _WIN32

// The C runtime hands out its lowest free descriptor as Unix does, so a
// closed 0-2 is filled the same way; the serial port itself is a handle
// and cannot take one.
bool OpenStandardDescriptors() {
  for (int descriptor = 0; descriptor <= 2; ++descriptor) {
    if (_get_osfhandle(descriptor) != -1 && _get_osfhandle(descriptor) != -2) {
      continue;
    }
    const int opened = _open("NUL", descriptor == 0 ? _O_RDONLY : _O_WRONLY);
    if (opened < 0) {
      return false;
    }
    if (opened != descriptor) {
      const bool moved = _dup2(opened, descriptor) == 0;
      _close(opened);
      if (!moved) {
        return false;
      }
    }
  }
  return true;
}

#else

// Opening takes the lowest free descriptor, so filling the gaps in order
// puts each open of the null device exactly where it is missing.
bool OpenStandardDescriptors() {
  for (int descriptor = 0; descriptor <= 2; ++descriptor) {
    if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) {
      continue;
    }
    const int opened = ::open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
    if (opened != descriptor) {
      if (opened >= 0) {
        ::close(opened);
      }
      return false;
    }
  }
  return true;
}

#endif

}  // namespace vantrel
