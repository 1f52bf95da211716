#pragma once

// GLAVUP's warnings, and what it tells the user when a step cannot be done.

#include "common/console.h"
#include "common/stop.h"
#include "strain/networks.h"
#include "strain/strain_matrix.h"

namespace vombri::strain {

void warn_if_untied(Console& console, const TiedNetwork& network);

/// The stop when neither network has a tie.
Stop no_ties();

/// One warning for each station that the piece-wise linear method left undefined.
void warn_of_undefined_stations(Console& console, const CommonStations& common,
                                const Strains& strains);

/// One warning when the polynomial method left the stations undefined, which it does to all or
/// none.
void warn_if_polynomial_undefined(Console& console, const Strains& strains);

/// The stop when the polynomial's degrees are too high.
Stop too_many_coefficients();

} // namespace vombri::strain
