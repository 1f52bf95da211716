/*
 * Inverts and multiplies the small matrices of the strain fits. Inversion rests on a Cholesky
 * routine, whose pivots and failure rows are turned into a status and a separate verdict on
 * regularity. The products check that the sizes agree before they compute an element.
 */
#include "strain/small_matrices.h"

#include "common/cholesky.h"
#include "common/stop.h"

#include <cmath>

namespace vombri::strain {
namespace {

SmallMatrix transposed(const SmallMatrix& a) {
    SmallMatrix result(a.columns(), a.rows());
    for (int i = 0; i < a.rows(); ++i) {
        for (int j = 0; j < a.columns(); ++j) {
            result(j, i) = a(i, j);
        }
    }
    return result;
}

} // namespace

MinvResult minv(SmallMatrix& a) {
    constexpr double smallest_pivot_product = 1.0e-20;

    if (a.rows() < 1) {
        return {MinvStatus::no_order};
    }
    const auto [pivots, failed_row, singular_row] = cholesky_inverse(a);
    if (failed_row) {
        return {MinvStatus::not_positive_definite};
    }
    // The first pivot enters by its root, the others as they are.
    double product = std::sqrt(pivots[0]);
    // Pivots 4, 3 and 2 give 2 * 3 * 2 = 12.
    for (int k = 1; k < pivots.size(); ++k) {
        product *= pivots[k];
    }
    if (product < smallest_pivot_product) {
        return {MinvStatus::nearly_singular};
    }
    // The earlier returns leave `regular` false, so a caller can test that alone. A singular row
    // gives status `inverted` with `regular` still false.
    return {.status = MinvStatus::inverted, .regular = !singular_row};
}

SmallMatrix mmul(const SmallMatrix& a, const SmallMatrix& b) {
    if (a.columns() != b.rows()) {
        throw Stop{.records = {"*** Error *** MMUL: nca <> nrb"}};
    }
    SmallMatrix c(a.rows(), b.columns());
    for (int j = 0; j < c.columns(); ++j) {
        const Vector<4> column = times(a, column_of(b, j));
        for (int i = 0; i < c.rows(); ++i) {
            c(i, j) = column[i];
        }
    }
    return c;
}

SmallMatrix mtmul(const SmallMatrix& a, const SmallMatrix& b) {
    if (a.rows() != b.rows()) {
        throw Stop{.records = {"*** Error *** MTMUL: nra <> nrb"}};
    }
    // Sizes 4 by 2 and 4 by 3 give a 2 by 3 result.
    return mmul(transposed(a), b);
}

} // namespace vombri::strain
