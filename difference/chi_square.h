#pragma once

// Are the discrepancies no larger than their covariance explains? Each test is made twice: out of
// context, as if it were the only one, and in context, at the stricter level that the tests of
// its kind need to reach the confidence level together.

#include "difference/discrepancies.h"

#include <array>
#include <span>
#include <string_view>

namespace vombri::difference {

struct QuadraticForm {
    int code = 0;   ///< error code of `dsinv`; a loss of significance is a failure too
    double q = 0.0; ///< the value, when `code` is 0
};

/// x' C^-1 x. The packed matrix `c` is replaced by its inverse.
QuadraticForm chistat(std::span<const double> x, std::span<double> c);

struct Verdict {
    double critical_value = 0.0;
    bool passed = false;
};

/// One test. Its verdicts mean nothing when the covariance could not be inverted.
struct ChiSquareTest {
    QuadraticForm form;
    Verdict out_of_context;
    Verdict in_context;
};

inline bool was_made(const ChiSquareTest& test) {
    return test.form.code == 0;
}

using StationTests = Table<ChiSquareTest, msta>;

/// Tests the three components of each station with the station's own covariance, at the
/// confidence level `conf`.
StationTests chista(const Discrepancies& discrepancies, double conf);

/// The same `dimension` components of every station, from `first_component` on.
struct DiscrepancySet {
    std::string_view label;
    int first_component = 0;
    int dimension = 0;
};

inline constexpr std::array<DiscrepancySet, 5> discrepancy_sets{{
    {"dx (N)   ", 0, 1},
    {"dy (E)   ", 1, 1},
    {"dz (V)   ", 2, 1},
    {"2D vector", 0, 2},
    {"3D vector", 0, 3},
}};

struct SetTest {
    DiscrepancySet set;
    ChiSquareTest test;
};

using SetTests = Table<SetTest, discrepancy_sets.size()>;

/// Tests each of the `discrepancy_sets`, with the covariances between the stations.
SetTests chinet(const Discrepancies& discrepancies, double conf);

} // namespace vombri::difference
