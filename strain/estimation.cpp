/*
 * Chooses the estimator by the model's method and reports on the console what it is doing and what
 * stayed undefined.
 */
#include "strain/estimation.h"

#include "strain/messages.h"
#include "strain/piecewise.h"
#include "strain/polynomial.h"

namespace vombri::strain {

Strains estimate_strain(Console& console, const Ellipsoid& ellipsoid, const Model& model,
                        const Match& match, const Discrepancies& disc) {
    if (model.method == Method::piecewise_linear) {
        console.record("Computing piece-wise linear strain parameters...");
        const Strains strains = pwl(ellipsoid, model, match, disc);
        warn_of_undefined_stations(console, match.common, strains);
        return strains;
    }

    console.record("Computing polynomial strain parameters...");
    const std::optional<Strains> strains = poly(ellipsoid, model, match, disc);
    // No value here means too many coefficients and ends the run; strains that are merely
    // undefined come back in the table and draw a warning.
    if (!strains) {
        throw too_many_coefficients();
    }
    warn_if_polynomial_undefined(console, *strains);
    return *strains;
}

} // namespace vombri::strain
