/*
 * Builds geodetic networks on an ellipsoid and prints them in three text layouts. site_at places a
 * station at a metric offset from an origin, moved shifts it, and sample_network and
 * irregular_epochs collect stations with their ties and a covariance rule. That rule is a
 * function, evaluated element by element when network_text or adjusted_text prints the matrix.
 * Nothing is random or kept between calls, so equal arguments give equal text.
 */
#include "tests/support/survey.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>

namespace vombri::test {
namespace {

constexpr double radians_per_degree = std::numbers::pi / 180.0;
constexpr double semi_major = 6378137.0;
constexpr double flattening = 1.0 / 298.257222101;
constexpr double eccentricity_squared = flattening * (2.0 - flattening);

// Radius of curvature in the prime vertical, in metres. The latitude is in radians here, but in
// degrees in a Site.
double normal_radius(double lat) {
    return semi_major / std::sqrt(1.0 - eccentricity_squared * std::pow(std::sin(lat), 2));
}

template <typename... Values>
std::string printed(const char* format, Values... values) {
    std::array<char, 200> text{};
    std::snprintf(text.data(), text.size(), format, values...);
    return text.data();
}

/// The magnitude of an angle in degrees, minutes and seconds, rounded to 1e-9 seconds.
struct Sexagesimal {
    long long degrees = 0;
    long long minutes = 0;
    double seconds = 0.0;
};

Sexagesimal sexagesimal(double degrees) {
    constexpr long long per_minute = 60'000'000'000;
    // Rounding before the split carries into minutes and degrees, so the seconds stay below 60.
    // For -71.4 the units are 257040e9, which make 4284 minutes, that is 71 degrees 24 minutes,
    // and 0 seconds.
    const long long units = std::llround(std::abs(degrees) * 3600.0e9);
    return {units / per_minute / 60,
            units / per_minute % 60,
            static_cast<double>(units % per_minute) / 1.0e9};
}

std::string free_angle(double degrees) {
    const auto [d, m, s] = sexagesimal(degrees);
    // The sign is written apart because zero degrees cannot carry it: -0.4622 becomes -0 27
    // 43.920000000.
    return printed(" %s%lld %lld %.9f", degrees < 0.0 ? "-" : "", d, m, s);
}

std::string package_angle(const char* format, double degrees) {
    const auto [d, m, s] = sexagesimal(degrees);
    return printed(format, d, m, s);
}

int order_of(const NetworkData& network) {
    return 3 * static_cast<int>(network.sites.size());
}

} // namespace

// The shift is north, east and up in metres. Both radii are taken at the starting latitude, so it
// must be small, and the site must not be at a pole, where the cosine vanishes.
Site moved(Site site, const Triple& by) {
    const double lat = site.lat * radians_per_degree;
    const double n = normal_radius(lat);
    const double m = (1.0 - eccentricity_squared) * std::pow(n, 3) / std::pow(semi_major, 2);
    site.lat += by[0] / (m + site.height) / radians_per_degree;
    site.lon += by[1] / ((n + site.height) * std::cos(lat)) / radians_per_degree;
    site.height += by[2];
    return site;
}

Site site_at(const std::string& name, const Site& origin, const Triple& offset) {
    // Work in the origin's meridian plane: r away from the polar axis, z along it.
    const auto& [north, east, up] = offset;
    const double lat0 = origin.lat * radians_per_degree;
    const double along_normal = normal_radius(lat0) + origin.height + up;
    const double r = along_normal * std::cos(lat0) - north * std::sin(lat0);
    const double z = (along_normal - eccentricity_squared * normal_radius(lat0)) * std::sin(lat0) +
                     north * std::cos(lat0);
    // East is perpendicular to the meridian plane: it adds to the distance from the axis and turns
    // the longitude, but leaves z alone.
    const double p = std::hypot(r, east);
    double lat = lat0;
    // Latitude is on both sides of the equation, so it is iterated from the origin's. Each pass
    // shrinks the error roughly by eccentricity_squared, about 0.0067, so twenty are ample for a
    // double.
    for (int pass = 0; pass < 20; ++pass) {
        lat = std::atan2(z + eccentricity_squared * normal_radius(lat) * std::sin(lat), p);
    }
    const double height =
        p * std::cos(lat) + z * std::sin(lat) - semi_major * semi_major / normal_radius(lat);
    return {name,
            lat / radians_per_degree,
            origin.lon + std::atan2(east, r) / radians_per_degree,
            height};
}

CovarianceRule uncorrelated(double variance) {
    return [variance](int i, int j) { return i == j ? variance : 0.0; };
}

// The diagonal term is at least 1, which makes the whole matrix positive definite and so
// invertible. Element (0, 0) is 1e-6 * (1 + 1 + 0.708 + 1), about 3.7e-6.
double correlated(int i, int j) {
    // A diagonal, a first-order autoregression and two outer products: each is semi-definite.
    return 1.0e-6 *
           ((i == j ? 1.0 + i % 3 : 0.0) + std::pow(0.6, std::abs(i - j)) +
            std::sin(i + 1.0) * std::sin(j + 1.0) + std::cos(0.37 * i) * std::cos(0.37 * j));
}

std::string network_text(const NetworkData& network) {
    const std::string fixsta = network.fixsta.empty() ? network.sites.at(0).name : network.fixsta;
    Lines lines{network.header, std::to_string(network.sites.size()) + " " + fixsta};
    for (const Site& site : network.sites) {
        lines.push_back(site.name + free_angle(site.lat) + free_angle(site.lon) +
                        printed(" %.7f %.7f", site.height, site.height + site.second_height_above));
    }
    lines.emplace_back("1.0");
    for (int i = 0; i < order_of(network); ++i) {
        for (int j = 0; j <= i; ++j) {
            // Each matrix row starts a new line, as j is 0 there, and breaks after every four
            // values: row 5 has six, printed as four and two.
            if (j % 4 == 0) {
                lines.emplace_back();
            }
            lines.back() += printed("%19.9E", network.cov(i, j));
        }
    }
    lines.push_back(std::to_string(network.ties.size()));
    return joined(lines, "\r\n") + joined(network.ties, "\r\n");
}

std::string adjusted_text(const NetworkData& network) {
    Lines lines{" 95"};
    for (const Site& site : network.sites) {
        lines.push_back(printed(" 96   %-34s", site.name.c_str()) +
                        package_angle("%2lld%3lld%9.5f", site.lat) + (site.lon < 0.0 ? "W" : "E") +
                        package_angle("%3lld%3lld%9.5f", site.lon) + printed("%9.4f", site.height));
    }
    lines.emplace_back(" 97   UPPER");
    for (int i = 0; i < order_of(network); ++i) {
        // The upper triangle by rows, three values to a record. The indices are swapped in the
        // call, so a rule is only asked for row >= column, as in network_text.
        for (int j = i; j < order_of(network); ++j) {
            if ((j - i) % 3 == 0) {
                lines.emplace_back(" 98");
            }
            lines.back() += printed("%20.9E", network.cov(j, i));
        }
    }
    return joined(lines);
}

std::string observations_text(const NetworkData& network) {
    Lines lines{" 40"};
    for (const std::string& tie : network.ties) {
        std::string type;
        std::string from;
        std::string to;
        std::istringstream(tie) >> type >> from >> to;
        lines.push_back(printed(" 41   %-10s%s", from.c_str(), to.c_str()));
    }
    return joined(lines);
}

Lines all_ties(const std::vector<Site>& sites) {
    Lines ties;
    // Neighbours come first, so the first n - 1 ties already chain all n stations together. Four
    // stations give 1-2, 2-3, 3-4, 1-3, 2-4 and 1-4.
    for (std::size_t step = 1; step < sites.size(); ++step) {
        for (std::size_t i = 0; i + step < sites.size(); ++i) {
            ties.push_back("91 " + sites[i].name + " " + sites[i + step].name);
        }
    }
    return ties;
}

NetworkData sample_network(int stations, int ties, int epoch) {
    const Site origin{"", 46.2, -71.4, 150.0};
    NetworkData network{.sites = {}, .cov = correlated};
    for (int i = 0; i < stations; ++i) {
        // Square-root radii with a constant turn of 2.4 radians spread the stations over a disc,
        // with S1 on the origin.
        const double radius = 700.0 * std::sqrt(i);
        const Site site = site_at(
            printed("S%d", i + 1),
            origin,
            {radius * std::cos(2.4 * i), radius * std::sin(2.4 * i), 60.0 * std::sin(1.7 * i)});
        // Epoch 0 adds nothing; epoch 1 shifts each station by about 0.21, -0.13 and 0.32 m, with
        // differences of a few millimetres between stations.
        network.sites.push_back(moved(site,
                                      {epoch * (0.21 + 0.002 * std::sin(5.0 * i)),
                                       epoch * (-0.13 + 0.002 * std::sin(7.0 * i)),
                                       epoch * (0.32 + 0.003 * std::sin(11.0 * i))}));
    }
    const Lines pairs = all_ties(network.sites);
    for (int i = 0; i < ties; ++i) {
        // Past the last pair the list starts again: with four stations, tie 7 repeats tie 1.
        network.ties.push_back(pairs.at(i % pairs.size()));
    }
    return network;
}

// The epochs share A to E but list them in different orders, and each has a station that the other
// lacks and its own fixsta. Longitudes between 0 and -1 degree exercise the sign of a zero degree
// field.
Epochs irregular_epochs() {
    const Site a{"A", -70.2113, -(30.0 + 15.0 / 60.0) / 60.0, 412.3, 11.0};
    const Site b{"B", -70.1931, -0.4622, 655.8, 12.5};
    const Site c{"C", -70.2209, -0.4417, 230.1, 14.0};
    const Site d{"D", -70.2384, -0.5193, 318.6, 15.5};
    const Site e{"E", -70.2022, -0.5711, 540.9, 17.0};
    const auto later = [](Site site, const Triple& by) {
        // Only the copy changes: A has 11.0 in the base epoch and -22.0 in the test epoch.
        site.second_height_above *= -2.0;
        return moved(site, by);
    };
    return {.base = {.sites = {{"OLD", -70.3, -0.7, 95.0}, a, b, c, d, e},
                     .cov = [](int i, int j) { return 60.0 * correlated(i, j); },
                     .ties = {"91 A B", "91 A C", "91 D A", "91 B C", "91 OLD E"},
                     .fixsta = "D"},
            .test = {.sites = {later(e, {0.081, 0.063, -0.013}),
                               later(c, {-0.062, -0.019, 0.041}),
                               {"NEW", -70.1, -0.3, 720.0},
                               later(a, {0.017, -0.011, 0.008}),
                               later(d, {0.009, -0.083, -0.027}),
                               later(b, {-0.031, 0.072, 0.035})},
                     .cov = [](int i, int j) { return 35.0 * correlated(i + 4, j + 4); },
                     .ties = {"91 B A", "1 E A", "2 D E", "3 C D"},
                     .fixsta = "C"}};
}

} // namespace vombri::test
