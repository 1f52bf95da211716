#pragma once

// The confidence region of one station or one pair of stations, and its test. Each function gives
// none after a roundoff error in the eigen-decomposition.

#include "common/accuracy.h"
#include "common/network.h"
#include "common/quantiles.h"
#include "regions/ellipse.h"

#include <optional>

namespace vombri::regions {

/// A network, and what its regions are to be held against.
struct Survey {
    const Network& network;
    Table<Frame, msta> frames; ///< the local frame at each station
    Accuracy accuracy;
    Confidence confidence;
};

Survey make_survey(const Network& network, const Ellipsoid& ellipsoid, const Accuracy& accuracy,
                   const Confidence& confidence);

/// A confidence ellipsoid, or a horizontal ellipse with a vertical length. All in metres.
struct Region {
    double distance = 0.0; ///< spatial for an ellipsoid, horizontal for an ellipse
    double limit = 0.0;    ///< what the accuracy specification allows over that distance
    SemiAxes axes;         ///< at the confidence level
    double vertical = 0.0; ///< at the confidence level; goes with an ellipse, and is not tested
    bool passed = false;   ///< every axis has a length, and the longest is within the limit
};

/// The absolute ellipsoid of `station`, tested at its distance from the fixed station `ifix`.
std::optional<Region> abs3d(const Survey& survey, int ifix, int station);

/// The absolute ellipse and vertical length of `station`, tested likewise.
std::optional<Region> abs2d(const Survey& survey, int ifix, int station);

/// The relative ellipsoid of two stations, tested at the distance between them.
std::optional<Region> rel3d(const Survey& survey, int from, int to);

/// The relative ellipse and vertical length of two stations, tested at the distance between them
/// in the horizon of `from`.
std::optional<Region> rel2d(const Survey& survey, int from, int to);

} // namespace vombri::regions
