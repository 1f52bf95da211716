#pragma once

#include <array>

namespace vombri::strain {

enum class Method {
    piecewise_linear, ///< a plane for each station, through its neighbours
    polynomial,       ///< one polynomial through all stations
};

/// How the strain is estimated. The dialogue asks for none of this, and leaves it as it is here.
struct Model {
    Method method = Method::piecewise_linear;

    /// Strain dimension: 1 is the height alone, 2 latitude and longitude, 3 all three.
    int ndim = 2;

    /// The polynomial's degrees in latitude, longitude and height; none is negative.
    std::array<int, 3> ndeg{};

    /// Neighbour radius. 0, the only choice, takes the stations that observations tie together.
    static constexpr double radius = 0.0;
};

} // namespace vombri::strain
