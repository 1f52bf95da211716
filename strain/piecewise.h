#pragma once

#include "strain/discrepancies.h"
#include "strain/model.h"
#include "strain/strain_matrix.h"

namespace vombri::strain {

/// Piece-wise linear strain. For each common station, each component of the discrepancies `disc`
/// is fitted by a linear function of position over the station and its neighbours, all of equal
/// weight; the gradient is the strain.
///
/// A neighbour is a common station at the other end of a tie of type 1, 2, 3, 14, 91 or 95, with
/// either sign. A station with too few of them, or with singular normals, is undefined.
Strains pwl(const Ellipsoid& ellipsoid, const Model& model, const Match& match,
            const Discrepancies& disc);

} // namespace vombri::strain
