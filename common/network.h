#pragma once

#include "common/geodesy.h"
#include "common/packed.h"
#include "common/table.h"

#include <optional>
#include <string>
#include <string_view>

namespace vombri {

/// The most stations that a network can hold.
inline constexpr int msta = 50;

/// The most observation ties that a network can hold.
inline constexpr int mobs = 500;

/// A station is known by this many characters of its name. Names are kept without their padding
/// and compared exactly, so upper and lower case differ.
inline constexpr int name_width = 10;

/// The row of a station's `component` (0 north, 1 east, 2 up) in a covariance matrix.
constexpr int coordinate(int station, int component) {
    return 3 * station + component;
}

/// Covariance of all coordinates of a network, in square metres; see `coordinate`.
using Covariance = SymmetricMatrix<3 * msta>;

struct Station {
    std::string name;
    Geodetic position;
};

/// What a network data file says of its network before the first station.
struct Heading {
    std::string header; ///< free text that describes the network
    std::string fixsta; ///< name of the fixed station; it may be blank or name no station
};

/// An adjusted network.
struct Network {
    Heading heading;
    Table<Station, msta> stations;
    Covariance cov; ///< already multiplied by the file's scale factor
};

/// Position of the first of `stations` that is called `name` in its member `key`.
template <typename Item>
std::optional<int> find_station(const Table<Item, msta>& stations, std::string_view name,
                                std::string Item::*key = &Item::name) {
    for (int i = 0; i < stations.size(); ++i) {
        if (stations[i].*key == name) {
            return i;
        }
    }
    return std::nullopt;
}

/// A station that both the base and the test network have.
struct CommonStation {
    std::string cname; ///< its name in both
    int ind1 = 0;      ///< its position in the base network
    int ind2 = 0;      ///< its position in the test network
};

using CommonStations = Table<CommonStation, msta>;

/// The common stations in the order of the base network: each base station with the first test
/// station of its name.
template <typename Stations>
CommonStations sortnet(const Stations& base, const Stations& test) {
    CommonStations common;
    for (int i = 0; i < base.size(); ++i) {
        if (const std::optional<int> j = find_station(test, base[i].name)) {
            common.push_back({.cname = base[i].name, .ind1 = i, .ind2 = *j});
        }
    }
    return common;
}

/// The two networks' covariances between two coordinates of the common stations.
struct CovariancePair {
    double base = 0.0;
    double test = 0.0;
};

/// Element (i, j) of both networks' covariances, as if they held the `common` stations alone.
inline CovariancePair common_covariance(const Network& base, const Network& test,
                                        const CommonStations& common, int i, int j) {
    const CommonStation& row = common[i / 3];
    const CommonStation& column = common[j / 3];
    return {.base = base.cov(coordinate(row.ind1, i % 3), coordinate(column.ind1, j % 3)),
            .test = test.cov(coordinate(row.ind2, i % 3), coordinate(column.ind2, j % 3))};
}

} // namespace vombri
