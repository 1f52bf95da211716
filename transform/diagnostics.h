#pragma once

// Aids for a developer who has to look inside the adjustment. No run calls them.

#include "common/console.h"
#include "common/geodesy.h"
#include "transform/adjustment.h"

#include <span>
#include <string>

namespace vombri::transform {

/// Dumps the stations `idx` (positions in their file), both halves of their coordinates `x` and
/// the lower triangles of two covariances into the new file `name`. A file that exists already
/// stops the run with exit status 4.
void debug(const std::string& name, std::span<const int> idx, const BothNetworks& x,
           const CoordinateMatrix& cx, const CoordinateMatrix& cxprime);

/// Dumps the origin of the topocentric frame, the values `x` and the lower triangles of two
/// covariances into an open file.
void dbg(OutputFile& file, const Geodetic& origin, std::span<const double> x,
         const CoordinateMatrix& cx, const CoordinateMatrix& cxprime);

/// B' P A d, one value for each observation. With the inverse misclosure covariance for `p` and
/// the corrections for `d`, it is the corrections' share in the weighted residuals.
Vector<6 * max> comp_check(const CoordinateMatrix& p, const ConditionMatrix& bm,
                           const DesignMatrix& am, const Parameters& d);

/// Shows each parameter's correction, value and standard deviation in seconds of arc, metres or
/// ppm, on the console and in `file`.
void iter_output(Console& console, OutputFile& file, const Parameters& param,
                 const Correction& correction);

} // namespace vombri::transform
