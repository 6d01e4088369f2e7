#include "platform/device.h"

#include <fstream>
#include <sstream>

#include <SDL_error.h>
#include <SDL_misc.h>
#include <spdlog/spdlog.h>

namespace crease {

bool Device::openUrl(const std::string& url) {
  const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
  if (!web) {
    spdlog::warn("not opening '{}': only web addresses are opened", url);
    return false;
  }
  if (headless_) {
    spdlog::info("would open {}", url);
    return false;
  }
  // SDL hands the address to the desktop's browser itself (no shell is involved).
  if (SDL_OpenURL(url.c_str()) != 0) {
    spdlog::warn("could not open {}: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

namespace {
// A default route (destination 0 and the route up) in the kernel's IPv4 or IPv6 table: the machine can
// reach beyond itself. Reading the tables sends nothing anywhere.
bool hasDefaultRoute() {
  std::ifstream v4("/proc/net/route");
  std::string line;
  std::getline(v4, line);  // the column names
  while (std::getline(v4, line)) {
    std::istringstream in(line);
    std::string iface, destination, gateway;
    unsigned flags = 0;
    if (in >> iface >> destination >> gateway >> std::hex >> flags && destination == "00000000" &&
        (flags & 1))
      return true;
  }
  std::ifstream v6("/proc/net/ipv6_route");
  while (std::getline(v6, line)) {
    std::istringstream in(line);
    std::string destination, prefix, source, sourcePrefix, nextHop, metric, refs, use, flags, iface;
    if (in >> destination >> prefix >> source >> sourcePrefix >> nextHop >> metric >> refs >> use >> flags >>
            iface &&
        prefix == "00" && iface != "lo" && destination == std::string(32, '0'))
      return true;
  }
  return false;
}
}  // namespace

bool Device::isNetworkReachable() {
  if (networkOverride_) return *networkOverride_;
  // Headless runs are the same on every machine: no network.
  return !headless_ && hasDefaultRoute();
}

}  // namespace crease
