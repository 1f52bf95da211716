#pragma once

#include "tests/support/workspace.h"

#include <string>
#include <vector>

namespace vombri::test {

/// A whole, sound run of one program, with every optional output asked for.
struct SampleRun {
    std::string program;
    std::string completion; ///< the last record of its console
    Lines inputs;
    Lines outputs;
    Lines parameters; ///< the answers that follow the file names
};

/// One run of each of the five programs.
std::vector<SampleRun> sample_runs();

/// All answers of `run`.
Lines answers_of(const SampleRun& run);

/// Writes the input files of `run` for a network of that size.
void write_inputs(const Workspace& workspace, const SampleRun& run, int stations, int ties);

/// Removes what `run` has written, so that the next is not asked about overwriting it.
void remove_outputs(const Workspace& workspace, const SampleRun& run);

} // namespace vombri::test
