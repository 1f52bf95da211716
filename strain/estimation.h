#pragma once

#include "common/console.h"
#include "strain/discrepancies.h"
#include "strain/model.h"
#include "strain/strain_matrix.h"

namespace vombri::strain {

/// The step of a run that estimates the strain: announces the method of `model`, runs it, and warns
/// of what it left undefined. A polynomial with too many coefficients stops the run.
Strains estimate_strain(Console& console, const Ellipsoid& ellipsoid, const Model& model,
                        const Match& match, const Discrepancies& disc);

} // namespace vombri::strain
