#pragma once

#include "datafile/package_files.h"

namespace vombri::datafile {

/// Warns when the matrix is missing, leaves stations out, or is larger than the station list. Only
/// the first of these that applies is shown.
void warn_of_doubtful_covariance(Console& console, const Adjustment& adjustment);

} // namespace vombri::datafile
