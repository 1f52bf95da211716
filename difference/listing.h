#pragma once

// SUBLEK's listing, section by section.

#include "difference/chi_square.h"
#include "difference/dialogue.h"
#include "difference/statistics.h"

namespace vombri::difference {

/// The listing header and the table of common stations.
void listinfo(const Settings& settings, const Network& base, const Network& test,
              const CommonStations& common);

void list_discrepancies(OutputFile& listing, const CommonStations& common,
                        const Discrepancies& discrepancies);

void list_means(OutputFile& listing, const Means& means);

void list_maxima(OutputFile& listing, const CommonStations& common, const Maxima& maxima);

void list_specification_tests(OutputFile& listing, const CommonStations& common,
                              const SpecificationTests& tests);

/// A station that could not be tested gets no row.
void list_station_tests(OutputFile& listing, const CommonStations& common,
                        const StationTests& tests);

/// A set that could not be tested gets its label alone.
void list_set_tests(OutputFile& listing, const SetTests& tests);

} // namespace vombri::difference
