#pragma once

// The Cholesky inverse of a symmetric positive-definite matrix, in place and without pivoting.

#include "common/arithmetic.h"
#include "common/matrix.h"

#include <cmath>
#include <optional>
#include <utility>

namespace vombri {

/// Whether a factorisation can go on from this pivot.
inline bool is_usable_pivot(double pivot) {
    return pivot > 0.0 && std::isfinite(pivot);
}

/// Replaces the upper triangular factor U of a matrix U' U by the upper triangle of that
/// matrix's inverse. `column(j)` points to the elements (0, j) to (j, j), which follow each other
/// in packed and in full storage alike; every inner loop runs down such a column.
template <typename ColumnAt>
void invert_from_factor(int order, ColumnAt column) {
    const auto add_multiple = [](double* sum, const double* terms, double factor, int count) {
        for (int i = 0; i < count; ++i) {
            sum[i] += terms[i] * factor;
        }
    };

    // T, the inverse of U.
    for (int j = 0; j < order; ++j) {
        double* const t = column(j);
        for (int l = 0; l < j; ++l) {
            const double u = std::exchange(t[l], 0.0);
            add_multiple(t, column(l), u, l + 1);
        }
        const double diagonal = t[j];
        for (int i = 0; i < j; ++i) {
            t[i] = -t[i] / diagonal;
        }
        t[j] = 1.0 / diagonal;
    }

    // T T', as the sum of the outer products of the columns of T.
    for (int l = 0; l < order; ++l) {
        double* const t = column(l);
        for (int j = 0; j < l; ++j) {
            add_multiple(column(j), t, t[j], j + 1);
        }
        const double diagonal = t[l];
        for (int i = 0; i <= l; ++i) {
            t[i] *= diagonal;
        }
    }
}

/// What `cholesky_inverse` met on its way.
template <int MaxOrder>
struct Inversion {
    /// The pivots before their square roots; their product is the determinant.
    Vector<MaxOrder> pivots;

    /// The row whose pivot was not positive. There is then no inverse.
    std::optional<int> failed_row;

    /// The row at which the matrix counts as singular: `failed_row`, or else the last row k for
    /// which element (k, k) times the inverse's element (k, k) exceeds `singularity_limit`.
    std::optional<int> singular_row;
};

/// Rounding leaves a small positive pivot in a third to a half of all singular normal matrices.
/// The product of a diagonal element and the inverse's finds those, whatever the units: it is
/// 8e14 or more for singular normals, and 7e9 or less for sound ones.
inline constexpr double singularity_limit = 1.0e12;

/// Replaces the symmetric matrix `a`, of which only the upper triangle is read, by its inverse in
/// both triangles. When a pivot fails, `a` is left partly overwritten.
template <int MaxOrder>
Inversion<MaxOrder> cholesky_inverse(Matrix<MaxOrder>& a) {
    const int order = a.rows();
    const auto reduced = [&a](int i, int j) {
        double sum = 0.0;
        for (int k = 0; k < i; ++k) {
            sum += a(k, i) * a(k, j);
        }
        return a(i, j) - sum;
    };

    Inversion<MaxOrder> inversion;
    Vector<MaxOrder> diagonal;
    for (int i = 0; i < order; ++i) {
        const double pivot = reduced(i, i);
        if (!is_usable_pivot(pivot)) {
            inversion.failed_row = inversion.singular_row = i;
            return inversion;
        }
        inversion.pivots.push_back(pivot);
        diagonal.push_back(a(i, i));
        a(i, i) = std::sqrt(pivot);
        for (int j = i + 1; j < order; ++j) {
            a(i, j) = reduced(i, j) / a(i, i);
        }
    }

    invert_from_factor(order, [&a](int j) { return &a(0, j); });
    for (int j = 0; j < order; ++j) {
        for (int i = 0; i < j; ++i) {
            a(j, i) = a(i, j);
        }
        if (!passes(diagonal[j] * a(j, j), singularity_limit)) {
            inversion.singular_row = j;
        }
    }
    return inversion;
}

} // namespace vombri
