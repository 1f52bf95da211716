#pragma once

#include "strain/discrepancies.h"
#include "strain/parameters.h"

namespace vombri::strain {

/// Writes the plot data file for a strain of dimension `ndim`; docs/file-formats.md has its
/// records.
void strnplt(OutputFile& file, int ndim, const Heading& base, const Heading& test,
             const Match& match, const Discrepancies& disc, const Results& results);

} // namespace vombri::strain
