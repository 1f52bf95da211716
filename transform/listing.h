#pragma once

// PIRMOX's listing.

#include "transform/dialogue.h"
#include "transform/readers.h"
#include "transform/statistics.h"

namespace vombri::transform {

void list_header(const Settings& settings, const BothHeadings& headings);

/// The body of the listing: every section after the header.
void output(const Settings& settings, const Network& base, const Network& test,
            const CommonStations& common, const Iteration& iteration, const Statistics& statistics);

} // namespace vombri::transform
