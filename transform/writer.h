#pragma once

#include "transform/common_data.h"
#include "transform/readers.h"

namespace vombri::transform {

/// Writes and closes the transformed data file: the common stations at their `transformed`
/// positions, each with its second height as far from the first as in the `test` file. The
/// header, the fixed station, the covariances and all ties are the test network's, unchanged.
void wrxform(OutputFile& file, const NetworkFile& test, const CommonData& common,
             const Positions& transformed);

} // namespace vombri::transform
