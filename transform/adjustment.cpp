/*
 * Fits rotations, translations and a scale factor that bring the test network onto the base
 * network, by repeated linearised least squares. `iterate` drives the passes: `linearise` builds
 * A, B and the misclosures at the current parameters, `d_vector` turns them into corrections, and
 * `residuals` spreads what remains over both networks. `residuals` relies on the inverse that
 * `d_vector` leaves in `mmat`, so it has to come second and is skipped after a singularity.
 * `Problem` holds the two covariances by reference, so they must outlive the whole iteration.
 */
#include "transform/adjustment.h"

#include "transform/spin.h"
#include "transform/topocentric.h"

#include <cmath>

namespace vombri::transform {
namespace {

template <int Rows, int Columns>
void set_row(Matrix<Rows, Columns>& matrix, int i, const Vector<Columns>& values) {
    for (int j = 0; j < Columns; ++j) {
        matrix(i, j) = values[j];
    }
}

/// M = cb + B_test ct B_test', one 3 by 3 block at a time. Only the blocks on and above the
/// diagonal are formed, since `spin` reads no others.
CoordinateMatrix misclosure_covariance(const Problem& problem, const ConditionMatrix& bmat) {
    const Matrix<3>& r = bmat.rmat;
    CoordinateMatrix m = problem.cb;
    // For column 4, `left` is 3 and `top` takes 0 and 3. `ct_rt` is one column of the ct block
    // times R'; multiplying it by R from the left gives the column that is added to cb, with which
    // `m` starts.
    for (int j = 0; j < m.columns(); ++j) {
        const int left = j - j % 3;
        for (int top = 0; top <= left; top += 3) {
            std::array<double, 3> ct_rt{};
            for (int c = 0; c < 3; ++c) {
                for (int d = 0; d < 3; ++d) {
                    ct_rt[c] += problem.ct(top + c, left + d) * r(j - left, d);
                }
            }
            for (int i = 0; i < 3; ++i) {
                m(top + i, j) += r(i, 0) * ct_rt[0] + r(i, 1) * ct_rt[1] + r(i, 2) * ct_rt[2];
            }
        }
    }
    return m;
}

/// A' M^-1 A + pmat.
ParameterMatrix normal_matrix(const DesignMatrix& amat, const CoordinateMatrix& mmat,
                              const ParameterMatrix& pmat) {
    ParameterMatrix normals;
    for (int p = 0; p < parameter_count; ++p) {
        const Parameters row = transposed_times(amat, times(mmat, column_of(amat, p)));
        for (int q = 0; q <= p; ++q) {
            normals(p, q) = normals(q, p) = pmat(p, q) + row[q];
        }
    }
    return normals;
}

/// A' M^-1 miscl + pmat (param - a-priori values). The second term pulls a weighted parameter
/// back toward its a-priori value; without it each pass would drift toward the free solution.
Parameters right_hand_side(const Conditions& conditions, const CoordinateMatrix& mmat,
                           const APriori& a_priori) {
    Parameters t = transposed_times(conditions.amat, times(mmat, conditions.miscl));
    for (int k = 0; k < parameter_count; ++k) {
        // With weight 2, parameter 5 and a-priori value 3 this adds 4; `d_vector` negates the
        // solution, so the pull is downward, toward 3. The product takes pmat as diagonal.
        t[k] += a_priori.pmat(k, k) * (conditions.param[k] - a_priori.param[k]);
    }
    return t;
}

} // namespace

// The first component of R x is s x + ez y - ey z, so its derivatives are 0, -z and y by the
// rotations and x by the scale factor: the first row set per station. A therefore depends on
// `test` alone, while R follows the parameters from pass to pass.
Design a_matrix(const Parameters& param, const Coordinates& test) {
    Design design{.amat = {test.size(), parameter_count}, .rmat = {}};
    const double ex = param[0];
    const double ey = param[1];
    const double ez = param[2];
    const double s = param[scale_factor];
    // clang-format off
    set_row(design.rmat, 0, {  s,  ez, -ey});
    set_row(design.rmat, 1, {-ez,   s,  ex});
    set_row(design.rmat, 2, { ey, -ex,   s});
    for (int k = 0; k < test.size() / 3; ++k) {
        const auto [x, y, z] = of_station(test, k);
        set_row(design.amat, coordinate(k, 0), { 0, -z,  y, 1, 0, 0, x});
        set_row(design.amat, coordinate(k, 1), { z,  0, -x, 0, 1, 0, y});
        set_row(design.amat, coordinate(k, 2), {-y,  x,  0, 0, 0, 1, z});
    }
    // clang-format on
    return design;
}

// With two stations n3 is 6, and row 4 holds row 1 of R in columns 3 to 5, -1 in column 10 and
// zeros elsewhere.
double ConditionMatrix::operator()(int i, int j) const {
    if (j >= n3) {
        return j - n3 == i ? -1.0 : 0.0;
    }
    return i / 3 == j / 3 ? rmat(i % 3, j % 3) : 0.0;
}

ConditionMatrix b_matrix(const Matrix<3>& rmat, int ncom) {
    return {rmat, 3 * ncom};
}

Coordinates w_vector(const Matrix<3>& rmat, const Parameters& param, const BothNetworks& coord) {
    Coordinates miscl;
    for (int k = 0; k < coord.test.size() / 3; ++k) {
        const auto [x, y, z] = of_station(coord.test, k);
        const Vector<3> rotated = times(rmat, {x, y, z});
        for (int c = 0; c < 3; ++c) {
            miscl.push_back(rotated[c] + param[first_translation + c] -
                            coord.base[coordinate(k, c)]);
        }
    }
    return miscl;
}

Conditions linearise(const Problem& problem, const Parameters& param) {
    const auto [amat, rmat] = a_matrix(param, problem.coord.test);
    return {.param = param,
            .amat = amat,
            .bmat = b_matrix(rmat, problem.coord.test.size() / 3),
            .miscl = w_vector(rmat, param, problem.coord)};
}

Correction d_vector(const Problem& problem, const Conditions& conditions) {
    Correction correction{.mmat = misclosure_covariance(problem, conditions.bmat)};
    auto& [mmat, qpar, dparam, singularity] = correction;
    // `spin` leaves the inverse in place of the matrix, so the normal matrix can be formed only
    // after this succeeds. A failure at row 7 is reported as station 2, counted from 0, and
    // `dparam` stays empty.
    if (const std::optional<int> row = spin(mmat).singular_row) {
        singularity = {Singularity::Of::misclosure_covariance, *row / 3};
        return correction;
    }
    qpar = normal_matrix(conditions.amat, mmat, problem.a_priori.pmat);
    if (spin(qpar).singular_row) {
        singularity = {Singularity::Of::normals};
        return correction;
    }
    for (const double value : times(qpar, right_hand_side(conditions, mmat, problem.a_priori))) {
        dparam.push_back(-value);
    }
    return correction;
}

Residuals residuals(const Problem& problem, const Conditions& conditions,
                    const Correction& correction) {
    Coordinates r = times(conditions.amat, correction.dparam);
    for (int i = 0; i < r.size(); ++i) {
        r[i] += conditions.miscl[i];
    }
    const Coordinates correlates = times(correction.mmat, r);

    Coordinates g(r.size()); // -B_test' correlates
    // The test half of B is zero outside a station's own block, so column 4 needs rows 3 to 5
    // alone. Over the base half -B' is the identity, which is why the base residuals take
    // `correlates` as they are.
    for (int j = 0; j < g.size(); ++j) {
        const int top = j - j % 3;
        for (int i = top; i < top + 3; ++i) {
            g[j] -= conditions.bmat(i, j) * correlates[i];
        }
    }
    return {.resid = {.test = times(problem.ct, g), .base = times(problem.cb, correlates)},
            .weighted_squares = dot(r, correlates)};
}

Iteration iterate(const Problem& problem) {
    Iteration state{.param = problem.a_priori.param};
    while (!state.converged && state.iter < most_passes) {
        ++state.iter;
        const Conditions conditions = linearise(problem, state.param);
        const Correction correction = d_vector(problem, conditions);
        if (correction.singularity) {
            // Leaves the parameters and residuals of the pass before, though `iter` already counts
            // this one.
            state.singularity = correction.singularity;
            break;
        }
        // Must precede the update below, since `conditions` and `dparam` both belong to the
        // parameters before it.
        state.residuals = residuals(problem, conditions, correction);
        for (int k = 0; k < parameter_count; ++k) {
            state.param[k] += correction.dparam[k];
        }
        const double dnorm = std::sqrt(dot(correction.dparam, correction.dparam));
        state.converged = dnorm < tol;
    }
    return state;
}

} // namespace vombri::transform
