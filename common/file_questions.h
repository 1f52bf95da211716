#pragma once

// The questions for files. Each is asked until its file is open, and a name is opened as typed,
// less trailing blanks. An open failure that `ioerr` calls fatal stops the run.

#include "common/dialogue.h"

#include <string>
#include <string_view>

namespace vombri {

/// The explanation of a failed open.
struct OpenError {
    std::string message;
    bool lfatal = false; ///< whether the run must end; if not, the question is asked again
};

/// Explains the status `ios` of a failed open, taken modulo 256.
OpenError ioerr(int ios, const Wording& wording);

/// Asks for a file that must exist, and opens it for reading.
InputFile& ask_input_file(const Dialogue& dialogue, std::string_view prompt);

/// Asks for a file to write, and opens it. One that exists is overwritten only on confirmation.
OutputFile& ask_output_file(const Dialogue& dialogue, std::string_view prompt);

/// How the answer to an overwrite confirmation is read.
enum class Confirmation {
    line,       ///< the start of the next line
    first_word, ///< the first word typed, past any blanks and empty lines
};

/// As `ask_output_file`, but an empty answer means that no file is wanted, and gives null.
OutputFile* ask_optional_output_file(const Dialogue& dialogue, std::string_view prompt,
                                     Confirmation confirmation);

/// Asks for the listing file of an analysis program.
OutputFile& ask_listing_file(const Dialogue& dialogue);

/// The files of a program that compares two networks.
struct ComparisonFiles {
    InputFile& base;
    InputFile& test;
    OutputFile& listing;
};

/// Asks for the base network, the test network and the listing, in this order.
ComparisonFiles ask_comparison_files(const Dialogue& dialogue);

} // namespace vombri
