#pragma once

// GLAVUP's listing, section by section.

#include "strain/dialogue.h"
#include "strain/discrepancies.h"
#include "strain/parameters.h"

namespace vombri::strain {

/// The listing header and the table of common stations.
void listinfo(const Settings& settings, const TiedNetwork& base, const TiedNetwork& test,
              const CommonStations& common);

void list_discrepancies(OutputFile& listing, const CommonStations& common,
                        const Discrepancies& disc);

/// The strain matrices and, in two or three dimensions, the strain parameters. The marker of an
/// undefined station fits no fixed-point field, and so shows as asterisks.
void strnlis(OutputFile& listing, int ndim, const CommonStations& common, const Results& results);

} // namespace vombri::strain
