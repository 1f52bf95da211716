/*
 * Turns covariances into confidence regions and tests them against the accuracy specification. The
 * four public functions differ only in the 3 by 3 block they extract, for one station or for a
 * difference of two, and in the number of dimensions. `region_of` does the rest: it gets the
 * one-sigma axes, scales them to the confidence level and compares them with the limit for the
 * line's length. It looks up frames by station index, so the survey has to come from
 * `make_survey`.
 */
#include "regions/confidence_regions.h"

#include "common/arithmetic.h"

#include <algorithm>

namespace vombri::regions {
namespace {

double largest_variance(const Covariance& cov, int station) {
    const int i = coordinate(station, 0);
    return std::max({cov(i, i), cov(i + 1, i + 1), cov(i + 2, i + 2)});
}

Block station_block(const Covariance& cov, int station) {
    Block block{.largest_variance = largest_variance(cov, station)};
    for (int k = 0; k < 3; ++k) {
        for (int l = 0; l <= k; ++l) {
            block.cp(k, l) = cov(coordinate(station, k), coordinate(station, l));
        }
    }
    return block;
}

/// The covariance of `to` minus `from`. The two stations' local frames are taken as parallel.
Block relative_block(const Covariance& cov, int from, int to) {
    // The variances of the stations themselves are used, not those of the difference, which can be
    // far smaller than the terms it is made from. Variances of 4 and 4 with a covariance of 3.9
    // leave only 0.2, while the rounding error keeps the scale of the 4s.
    Block block{.largest_variance =
                    std::max(largest_variance(cov, from), largest_variance(cov, to))};
    const int i = coordinate(from, 0);
    const int j = coordinate(to, 0);
    for (int k = 0; k < 3; ++k) {
        for (int l = 0; l <= k; ++l) {
            // Both cross terms are needed, since the block between two stations need not be
            // symmetric: north of one with east of the other differs from east with north.
            block.cp(k, l) =
                cov(i + k, i + l) - cov(i + k, j + l) + cov(j + k, j + l) - cov(j + k, i + l);
        }
    }
    return block;
}

/// The region of `block` in `n` dimensions, tested over the line from `from` to `to`.
std::optional<Region> region_of(const Survey& survey, const Block& block, int n, int from, int to) {
    const std::optional<SemiAxes> one_sigma = ellipse(block, n);
    if (!one_sigma) {
        return std::nullopt;
    }
    // The line is expressed in the frame at `from`, so its horizontal length depends on which
    // station comes first.
    const Local line = offset_in(survey.frames[from], survey.frames[to].origin);
    const double k = n == 3 ? survey.confidence.k3d : survey.confidence.k2d;

    Region region;
    region.distance = n == 3 ? spatial_length(line) : horizontal_length(line);
    region.limit = allowed_error(survey.accuracy, region.distance, k);
    // This uses the one-dimensional factor and the up variance, whatever `n` is. That is why the
    // block holds all three components even for an ellipse.
    region.vertical = survey.confidence.k1d * standard_deviation(block.cp(2, 2), block);
    region.axes = *one_sigma;
    // Semi-axes grow in proportion to the factor: a one-sigma axis of 0.02 m with a factor of 2.5
    // becomes 0.05 m. The scaling has to come before the test below, which compares lengths at the
    // confidence level.
    for (SemiAxis& axis : region.axes) {
        axis.semi *= k;
    }
    region.passed = std::ranges::all_of(
        region.axes, [&region](const SemiAxis& axis) { return passes(axis.semi, region.limit); });
    return region;
}

} // namespace

Survey make_survey(const Network& network, const Ellipsoid& ellipsoid, const Accuracy& accuracy,
                   const Confidence& confidence) {
    // The survey refers to the network without copying it, so the network has to outlive the
    // survey. The frames are added in station order, which lets one index serve both.
    Survey survey{.network = network, .frames = {}, .accuracy = accuracy, .confidence = confidence};
    for (const Station& station : network.stations) {
        survey.frames.push_back(frame_at(ellipsoid, station.position));
    }
    return survey;
}

std::optional<Region> abs3d(const Survey& survey, int ifix, int station) {
    return region_of(survey, station_block(survey.network.cov, station), 3, ifix, station);
}

std::optional<Region> abs2d(const Survey& survey, int ifix, int station) {
    return region_of(survey, station_block(survey.network.cov, station), 2, ifix, station);
}

std::optional<Region> rel3d(const Survey& survey, int from, int to) {
    return region_of(survey, relative_block(survey.network.cov, from, to), 3, from, to);
}

std::optional<Region> rel2d(const Survey& survey, int from, int to) {
    return region_of(survey, relative_block(survey.network.cov, from, to), 2, from, to);
}

} // namespace vombri::regions
