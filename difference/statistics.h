#pragma once

#include "common/accuracy.h"
#include "common/quantiles.h"
#include "difference/discrepancies.h"

#include <array>

namespace vombri::difference {

/// The statistics treat five quantities, in this order: north, east, up, `dx2d` and `dx3d`.
inline constexpr int quantity_count = 5;

/// One value of each quantity, in metres.
using Quantities = std::array<double, quantity_count>;

Quantities quantities(const Discrepancy& discrepancy);

struct Means {
    Quantities mean{};
    Quantities standard_deviation{}; ///< of one station; `no_value` when there is only one
    double length_of_means = 0.0;    ///< length of the mean north, east and up
};

/// Mean and sample standard deviation of each quantity, over one station or more.
Means dxmean(const Discrepancies& discrepancies);

/// The value of one quantity that is largest in magnitude.
struct Maximum {
    int station = 0;    ///< position among the common stations
    double value = 0.0; ///< with its sign
};

using Maxima = std::array<Maximum, quantity_count>;

/// The maximum of each quantity, over one station or more. A tie goes to the earlier station.
Maxima dxmax(const Discrepancies& discrepancies);

/// A length held against what the accuracy specification allows, in metres.
struct LimitTest {
    double error = 0.0;
    double limit = 0.0;
    bool passed = false;
};

struct SpecificationTest {
    double dist = 0.0; ///< from the fixed station, metres
    LimitTest horizontal;
    LimitTest spatial;
};

using SpecificationTests = Table<SpecificationTest, msta>;

/// Tests each station's 2D and 3D discrepancy against the error allowed at its distance.
SpecificationTests specs(const Discrepancies& discrepancies, const Accuracy& accuracy,
                         const Confidence& confidence);

} // namespace vombri::difference
