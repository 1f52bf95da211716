#pragma once

// What FEZDUN tells the user when a step cannot be done.

#include "common/stop.h"

#include <string_view>

namespace vombri::regions {

/// The fatal exit for a fixed station that the network does not have.
Stop fixed_station_not_found(std::string_view fixsta);

/// The stop on a roundoff error in the eigen-decomposition.
Stop roundoff_stop();

} // namespace vombri::regions
