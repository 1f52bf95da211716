/*
 * Tests whether discrepancies are as small as their covariance allows, station by station and for
 * sets of components. `chista` and `chinet` choose the rows, `form_of` gathers their discrepancies
 * and covariances, `chistat` computes the quadratic form and `judge` compares it with two critical
 * values. A failed inversion is not thrown but travels along as a nonzero code, so `was_made` has
 * to be asked before a verdict is used.
 */
#include "difference/chi_square.h"

#include "common/arithmetic.h"
#include "common/quantiles.h"

namespace vombri::difference {
namespace {

constexpr float significance_tolerance = 1.0e-20F;

/// The quadratic form of the discrepancies that have these rows of `covdx`.
template <int Capacity>
QuadraticForm form_of(const Discrepancies& discrepancies, const Table<int, Capacity>& rows) {
    Vector<Capacity> x;
    SymmetricMatrix<Capacity> c(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        // Rows count the coordinates by threes through the stations: row 7 is component 1 of
        // station 2, both counted from 0.
        x.push_back(components(discrepancies.stations[rows[i] / 3].dx)[rows[i] % 3]);
        for (int j = 0; j <= i; ++j) {
            c(i, j) = discrepancies.covdx(rows[i], rows[j]);
        }
    }
    return chistat(x, c.packed());
}

ChiSquareTest judge(const QuadraticForm& form, double out_of_context, double in_context) {
    return {.form = form,
            .out_of_context = {out_of_context, passes(form.q, out_of_context)},
            .in_context = {in_context, passes(form.q, in_context)}};
}

} // namespace

QuadraticForm chistat(std::span<const double> x, std::span<double> c) {
    const int n = static_cast<int>(x.size());
    if (const int code = dsinv(c, n, significance_tolerance); code != 0) {
        return {.code = code, .q = no_value};
    }
    double q = 0.0;
    for (int i = 0; i < n; ++i) {
        double weighted = 0.0;
        for (int j = 0; j < n; ++j) {
            // The sum runs over the full square although `c` is packed, since `loc` finds the
            // stored element for either order of the indices.
            weighted += c[loc(i, j)] * x[j];
        }
        q += x[i] * weighted;
    }
    return {.q = q};
}

StationTests chista(const Discrepancies& discrepancies, double conf) {
    const int ncom = discrepancies.stations.size();
    const double alpha = 1.0 - conf;
    const double out_of_context = tabulated_chisq(conf, 3);
    // The stations share `alpha` equally: at `conf` 0.95 with 10 stations, each is tested at 1 -
    // 0.05 / 10 = 0.995.
    const double in_context = xchisq(1.0 - alpha / ncom, 3);

    StationTests tests;
    for (int k = 0; k < ncom; ++k) {
        const Table<int, 3> rows{coordinate(k, 0), coordinate(k, 1), coordinate(k, 2)};
        tests.push_back(judge(form_of(discrepancies, rows), out_of_context, in_context));
    }
    return tests;
}

SetTests chinet(const Discrepancies& discrepancies, double conf) {
    const double alpha = 1.0 - conf;
    SetTests tests;
    for (const DiscrepancySet& set : discrepancy_sets) {
        Table<int, 3 * msta> rows;
        // For the 2D set and two stations this gives rows 0, 1, 3 and 4, hence 4 degrees of
        // freedom.
        for (int k = 0; k < discrepancies.stations.size(); ++k) {
            for (int c = 0; c < set.dimension; ++c) {
                rows.push_back(coordinate(k, set.first_component + c));
            }
        }
        const int dof = rows.size();
        // A set gets the part of `alpha` that matches its components: at `conf` 0.95, one
        // component is tested at about 0.983, two at about 0.967, and three at 0.95, the same
        // level as out of context.
        const double share_of_components = set.dimension / 3.0;
        tests.push_back({set,
                         judge(form_of(discrepancies, rows),
                               xchisq(conf, dof),
                               xchisq(1.0 - alpha * share_of_components, dof))});
    }
    return tests;
}

} // namespace vombri::difference
