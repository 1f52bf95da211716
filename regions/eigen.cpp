#include "regions/eigen.h"

#include "common/angles.h"
#include "common/arithmetic.h"
#include "common/geodesy.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace vombri::regions {
namespace {

// Both factors have the accuracy of 4-byte reals. They decide which rotations are made, and with
// that the signs of the eigenvectors.
constexpr double norm_factor = 1.414F;
constexpr double range_factor = 1.0e-12F;

constexpr double guard_band = 1.0e-15;

/// Far more than any threshold needs: each sweep squares the relative size of what is left.
constexpr int most_sweeps_per_threshold = 100;

/// A decomposition under way.
struct Work {
    std::span<double> ap;
    std::span<double> rv; ///< empty when no eigenvectors are wanted
    int n = 0;
    Variant variant = Variant::guarded;

    double& a(int i, int j) const { return ap[loc(i, j)]; }
    std::span<double> vector(int j) const { return rv.empty() ? rv : rv.subspan(j * n, n); }
};

/// The sine of the rotation that annihilates a(l, m); none after a roundoff error.
std::optional<double> rotation_sine(const Work& work, int l, int m) {
    const double x = 0.5 * (work.a(l, l) - work.a(m, m));
    double y = -work.a(l, m) / std::sqrt(square(work.a(l, m)) + square(x));
    if (x < 0.0) {
        y = -y;
    }
    if (work.variant == Variant::guarded) {
        if (x == 0.0) {
            return -1.0 / std::numbers::sqrt2;
        }
        const double d = 1.0 - y * y;
        if (d <= -guard_band) {
            return std::nullopt;
        }
        if (d < guard_band) {
            y = 1.0;
        }
    }
    y = std::clamp(y, -1.0, 1.0);
    return y / std::sqrt(2.0 * (1.0 + std::sqrt(1.0 - y * y)));
}

void rotate(const Work& work, int l, int m, double s) {
    const double s2 = s * s;
    const double c = std::sqrt(1.0 - s2);
    const double c2 = c * c;
    const double sc = s * c;
    const auto turn = [c, s](double& u, double& v) {
        const double turned_u = u * c - v * s;
        v = u * s + v * c;
        u = turned_u;
    };

    for (int i = 0; i < work.n; ++i) {
        if (i != l && i != m) {
            turn(work.a(i, l), work.a(i, m));
        }
        if (!work.rv.empty()) {
            turn(work.vector(l)[i], work.vector(m)[i]);
        }
    }

    const double p = work.a(l, l);
    const double q = work.a(m, m);
    const double o = work.a(l, m);
    const double t = 2.0 * o * sc;
    work.a(l, l) = p * c2 + q * s2 - t;
    work.a(m, m) = p * s2 + q * c2 + t;
    work.a(l, m) = (p - q) * sc + o * (c2 - s2);
}

/// One pass over the upper triangle, row by row, that rotates each element that reaches
/// `threshold`.
EigenStatus sweep(const Work& work, double threshold) {
    for (int l = 0; l < work.n - 1; ++l) {
        for (int m = l + 1; m < work.n; ++m) {
            if (std::abs(work.a(l, m)) < threshold) {
                continue;
            }
            const std::optional<double> sine = rotation_sine(work, l, m);
            if (!sine) {
                return EigenStatus::roundoff_error;
            }
            rotate(work, l, m, *sine);
        }
    }
    return EigenStatus::done;
}

struct OffDiagonal {
    double squares = 0.0; ///< sum of the squares of the elements above the diagonal
    double largest = 0.0; ///< the largest of their magnitudes
};

OffDiagonal off_diagonal(const Work& work) {
    OffDiagonal result;
    for (int i = 0; i < work.n; ++i) {
        for (int j = i + 1; j < work.n; ++j) {
            result.squares += square(work.a(i, j));
            result.largest = std::max(result.largest, std::abs(work.a(i, j)));
        }
    }
    return result;
}

/// Lowers the threshold step by step, and sweeps at each until no element reaches it.
EigenStatus diagonalise(const Work& work) {
    auto [squares, largest] = off_diagonal(work);
    double threshold = norm_factor * std::sqrt(squares);
    const double final_threshold = threshold * range_factor / work.n;
    const double never_rotated = final_threshold / work.n; // the last threshold lies above this
    while (threshold > final_threshold && largest >= never_rotated) {
        threshold /= work.n;
        for (int count = 0; largest >= threshold && count < most_sweeps_per_threshold; ++count) {
            if (sweep(work, threshold) == EigenStatus::roundoff_error) {
                return EigenStatus::roundoff_error;
            }
            largest = off_diagonal(work).largest;
        }
    }
    return EigenStatus::done;
}

void sort_descending(const Work& work) {
    for (int i = 0; i < work.n; ++i) {
        for (int j = i + 1; j < work.n; ++j) {
            if (work.a(i, i) < work.a(j, j)) {
                std::swap(work.a(i, i), work.a(j, j));
                std::ranges::swap_ranges(work.vector(i), work.vector(j));
            }
        }
    }
}

void multiply(std::span<double> values, double factor) {
    for (double& value : values) {
        value *= factor;
    }
}

int whole_degrees(double radians) {
    return truncated(std::round(radians * rho / 3600.0));
}

Axis axis_along(const Local& vector, double value) {
    const double horizontal = horizontal_length(vector);
    const bool is_vertical = vector.north == 0.0 && vector.east == 0.0;
    const int iaz = is_vertical ? 0 : whole_degrees(std::atan2(vector.east, vector.north));
    return {.value = value,
            .iaz = iaz < 0 ? iaz + 360 : iaz,
            .inc = vector.up == 0.0 ? 0 : whole_degrees(std::atan2(vector.up, horizontal))};
}

} // namespace

EigenStatus eigen(std::span<double> ap, std::span<double> rv, int n, Mode mode, Variant variant) {
    const Work work{.ap = ap.first(packed_size(n)),
                    .rv = rv.first(mode == Mode::values_only ? 0 : n * n),
                    .n = n,
                    .variant = variant};
    std::ranges::fill(work.rv, 0.0);
    for (std::size_t diagonal = 0; diagonal < work.rv.size(); diagonal += n + 1) {
        work.rv[diagonal] = 1.0;
    }
    if (!std::ranges::all_of(work.ap, [](double x) { return std::isfinite(x); })) {
        std::ranges::fill(work.ap, no_value);
        return EigenStatus::done;
    }

    // The squares of huge elements would overflow. Scaling by a power of two changes no digit.
    const bool huge = std::ranges::any_of(work.ap, [](double x) { return std::abs(x) > 1.0e150; });
    const double scale = huge ? 0x1p-540 : 1.0;
    multiply(work.ap, scale);
    const EigenStatus status = diagonalise(work);
    multiply(work.ap, 1.0 / scale);

    sort_descending(work);
    return status;
}

std::optional<Axes> principal_axes(SymmetricMatrix<3> tensor, Variant variant) {
    const int n = tensor.order();
    std::array<double, 9> rv{};
    if (eigen(tensor.packed(), rv, n, Mode::values_and_vectors, variant) != EigenStatus::done) {
        return std::nullopt;
    }
    Axes axes;
    for (int k = 0; k < n; ++k) {
        const Local vector{rv[k * n], rv[k * n + 1], n == 3 ? rv[k * n + 2] : 0.0};
        axes[k] = axis_along(vector, tensor(k, k));
    }
    return axes;
}

} // namespace vombri::regions
