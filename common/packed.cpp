/*
 * Factors a packed symmetric matrix in place, row by row, and can go on to invert it in the same
 * storage. The inversion works on the factor that the first step leaves, so it is skipped when
 * that step fails.
 */
#include "common/packed.h"

#include "common/arithmetic.h"
#include "common/cholesky.h"

#include <cmath>

namespace vombri {
namespace {

/// The sum of a[l] * b[l] over l < `count`, from the last term to the first.
double dot_backwards(const double* a, const double* b, int count) {
    double sum = 0.0;
    for (int l = count - 1; l >= 0; --l) {
        sum += a[l] * b[l];
    }
    return sum;
}

} // namespace

int dmfsd(std::span<double> s, int n, float tolerance) {
    if (n < 1) {
        return not_positive_definite;
    }
    int code = 0;
    for (int k = 0; k < n; ++k) {
        double* const row_k = &s[packed_size(k)];
        const double pivot = row_k[k] - dot_backwards(row_k, row_k, k);
        if (!is_usable_pivot(pivot)) {
            return not_positive_definite;
        }
        // Only the first weak pivot is kept. Pivot 0 cannot be reported, as its code would equal
        // success. The test must come before the root overwrites the diagonal element it compares
        // with.
        if (code == 0 && pivot <= single_precision(std::abs(tolerance * row_k[k]))) {
            code = k;
        }
        row_k[k] = std::sqrt(pivot);
        const double reciprocal = 1.0 / row_k[k];
        for (int i = k + 1; i < n; ++i) {
            double* const row_i = &s[packed_size(i)];
            row_i[k] = (row_i[k] - dot_backwards(row_k, row_i, k)) * reciprocal;
        }
    }
    return code;
}

int dsinv(std::span<double> s, int n, float tolerance) {
    const int code = dmfsd(s, n, tolerance);
    if (code != not_positive_definite) {
        invert_from_factor(n, [s](int j) { return &s[packed_size(j)]; });
    }
    return code;
}

} // namespace vombri
