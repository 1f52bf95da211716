#pragma once

// The pieces that the listings share.

#include "common/accuracy.h"
#include "common/file_questions.h"
#include "common/network_file.h"
#include "common/program.h"
#include "common/quantiles.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace vombri {

/// The title of `program` and an empty record: the first records of its listing.
void list_title(OutputFile& listing, const Program& program);

/// `label` and a file name, padded to 30 characters and never cut.
void list_file_name(OutputFile& listing, std::string_view label, std::string_view name);

/// `label` and the name of an output file, blank when there is none, and an empty record.
void list_optional_file(OutputFile& listing, std::string_view label, const OutputFile* file);

/// File name, header and fixed station of both networks, each followed by an empty record.
void list_networks(const ComparisonFiles& files, const Heading& base, const Heading& test);

struct EllipsoidLabels {
    std::string_view a = "  Major Semi-Axis (m) =";
    std::string_view rf = "  Inverse Flattening  =";
};

/// The ellipsoid's name and its two values, followed by an empty record.
void list_ellipsoid(OutputFile& listing, const Ellipsoid& ellipsoid,
                    const EllipsoidLabels& labels = {});

/// The order of accuracy and, for a user-defined one, the values typed.
void list_accuracy(OutputFile& listing, const Accuracy& accuracy);

/// `label` and the confidence level in percent.
Row confidence_row(std::string_view label, const Confidence& confidence);

/// The confidence level and its three scale factors.
void list_scale_factors(OutputFile& listing, const Confidence& confidence);

/// The records between the two rulers that open a section: its title and column headings.
using Headings = std::initializer_list<std::string_view>;

/// Opens a section on a new page, with rulers of `width` dashes.
void open_section(OutputFile& listing, int width, Headings headings);

/// Opens a section on the current page, after `gap` empty records.
void open_section_below(OutputFile& listing, int gap, int width, Headings headings);

/// The mark of a test, in its eight columns.
std::string_view mark(bool passed);

/// The section "Common Stations": each with its position in both networks.
void list_common_stations(const ComparisonFiles& files, const Network& base, const Network& test,
                          const CommonStations& common);

} // namespace vombri
