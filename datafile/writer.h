#pragma once

#include "datafile/package_files.h"

namespace vombri::datafile {

/// Writes the whole network data file. The covariances go in unscaled, and every tie as type 91.
void write_network(OutputFile& file, const Heading& heading, const Adjustment& adjustment,
                   const Ties& ties);

} // namespace vombri::datafile
