#pragma once

// Made-up networks with a known truth. None of this uses the suite's own code: it is the other
// side of every comparison.

#include "tests/support/workspace.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace vombri::test {

/// A station on GRS80.
struct Site {
    std::string name;
    double lat = 0.0; ///< degrees
    double lon = 0.0; ///< degrees
    double height = 0.0;
    double second_height_above = 30.0; ///< how far the second height lies above the first
};

/// North, east and up, in metres.
using Triple = std::array<double, 3>;

/// `site` moved along its own meridian, parallel and normal.
Site moved(Site site, const Triple& by);

/// The station `name` at `offset` in the one Cartesian north-east-up frame at `origin`.
Site site_at(const std::string& name, const Site& origin, const Triple& offset);

/// Element (i, j), j <= i, of a covariance matrix.
using CovarianceRule = std::function<double(int i, int j)>;

/// Every coordinate has this `variance`, and no two are correlated.
CovarianceRule uncorrelated(double variance);

/// A full positive-definite matrix, with variances of a few square millimetres.
double correlated(int i, int j);

struct NetworkData {
    std::vector<Site> sites;
    CovarianceRule cov = uncorrelated(1.0e-6);
    Lines ties{};         ///< whole tie records
    std::string fixsta{}; ///< the first site, when this is empty
    std::string header = "Made-up network";
};

/// `network` as a network data file.
std::string network_text(const NetworkData& network);

/// `network` as an adjusted-coordinate file of the adjustment package.
std::string adjusted_text(const NetworkData& network);

/// The ties of `network` as an observations file of the adjustment package.
std::string observations_text(const NetworkData& network);

/// A tie between every two of `sites`.
Lines all_ties(const std::vector<Site>& sites);

/// A correlated network of that size, S1, S2 and so on, over some 10 km. The `epoch` moves each
/// station by some millimetres and the whole by some decimetres.
NetworkData sample_network(int stations, int ties, int epoch = 0);

/// A base and a test network.
struct Epochs {
    NetworkData base;
    NetworkData test;
};

/// Two epochs in which nothing is regular, so that one thing taken for another shows. Of the five
/// common stations A to E, the fixed station C is the third, the base file's fourth and the test
/// file's second; the base file names D. The movements are not linear, the covariances full and
/// unlike, and the tie from A to B is in both files.
Epochs irregular_epochs();

/// The answers for an ellipsoid so unlike the default one that every result shows which was used.
inline const std::string odd_ellipsoid = "0\n6000000\n30";

} // namespace vombri::test
