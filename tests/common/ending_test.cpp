// How runs end, and how they look on a terminal.

#include "tests/support/checks.h"
#include "tests/support/live_run.h"
#include "tests/support/sample_runs.h"

#include <cstdlib>

namespace vombri::test {
namespace {

/// Runs `program` with `answers` from a shell `command`, in which "$program" stands for it.
int status_in_shell(const Workspace& workspace, const std::string& program, const Lines& answers,
                    const std::string& command) {
    // The shell takes its standard input from this file before `command` runs, so the program
    // reads one answer from each line. The steps are chained with &&, so a failed cd or
    // redirection keeps the command from running.
    workspace.write("answers", joined(answers));
    const std::string script = "cd '" + workspace.path().string() + "' && program='" +
                               program_path(program).string() + "' && exec <answers && " + command;
    // std::system returns a wait status, from which WEXITSTATUS takes the exit code of the shell.
    // For a pipeline that is the code of its last command, not that of the program.
    return WEXITSTATUS(std::system(script.c_str()));
}

// Each output of each sample run is sent in turn to /dev/full, a device that opens like a file and
// refuses writes for lack of space.
TEST(Ending, AFailedWriteNeverEndsInSuccess) {
    for (const SampleRun& sample : sample_runs()) {
        // A small output fails when it is closed, a large one while it is written.
        for (const int stations : {4, 30}) {
            for (const std::string& output : sample.outputs) {
                const Workspace workspace;
                write_inputs(workspace, sample, stations, 6);
                // The output's name must be among the answers, as the result of find is
                // dereferenced at once. Its replacement holds two answers: /dev/full exists
                // already, so the overwrite question needs a y.
                Lines answers = answers_of(sample);
                *std::ranges::find(answers, output) = "/dev/full\ny";
                const Outcome outcome = workspace.run(sample.program, answers);
                expect_io_failure(outcome,
                                  "/dev/full: cannot write the file: No space left on device");
                EXPECT_THAT(outcome.screen, Not(HasSubstr(sample.completion)));
            }
        }
    }
}

TEST(Ending, AConsoleThatCannotBeWrittenIsAFailedWrite) {
    const Workspace workspace;
    const SampleRun run = sample_runs().front();
    write_inputs(workspace, run, 2, 1);
    // Standard error goes to a file of its own, so the message still has a place to go when the
    // console has none.
    const std::string command = "\"$program\" >/dev/full 2>errors";
    EXPECT_EQ(status_in_shell(workspace, run.program, answers_of(run), command), 4);
    EXPECT_EQ(workspace.read("errors"), "standard output: cannot write the console\n");
}

// On a shared stream the unfinished line of the exit pause must be ended before the first message.
// So the log is the screen, a line break and then the errors, be it a file or a pipe.
TEST(Ending, EachMessageBeginsALineWhereTheConsoleAndStandardErrorMeet) {
    const Workspace workspace;
    // A blank header, no stations and a scale factor of 1 make a complete network, so only the
    // output fails.
    workspace.write("a.dat", "\n0 A\n1\n");
    // The header cannot be written, and then the exit pause gets no answer.
    const Lines answers{"a.dat", "/dev/full", "y", "", "", ""};
    const Outcome apart = workspace.run("fezdun", answers);
    EXPECT_THAT(apart.screen, EndsWith("Press CR to exit..."));
    EXPECT_EQ(apart.errors,
              joined({"/dev/full: cannot write the file: No space left on device",
                      "standard input:7: expected an answer, found the end of the file"}));
    for (const char* command : {"\"$program\" >log 2>&1", "\"$program\" 2>&1 | cat >log"}) {
        status_in_shell(workspace, "fezdun", answers, command);
        EXPECT_EQ(workspace.read("log"), apart.screen + "\n" + apart.errors) << command;
    }
}

// Descriptors 3 and 4 are closed in case the shell inherited them, and exec puts the program in
// the place of the shell, under the same limit.
TEST(Ending, AnOpenFailureThatNoOtherAnswerCanMendIsFatal) {
    const Workspace workspace;
    // Room for the three standard streams and two files.
    const std::string command = "exec >screen 3>&- 4>&- && ulimit -n 5 && exec \"$program\"";
    // The two inputs take up the room, so the third name, for the listing, cannot be opened
    // although the y confirms it. The last answer is for the exit pause.
    const Lines answers{"/dev/null", "/dev/null", "/dev/null", "y", ""};
    EXPECT_EQ(status_in_shell(workspace, "sublek", answers, command), 2);
    EXPECT_THAT(workspace.read("screen"),
                EndsWith(on_screen({"***** Error opening file. IOSTAT =         124\a",
                                    "",
                                    "Press CR to exit...",
                                    "SUBLEK terminated"})));
}

TEST(Ending, TheEndOfTheAnswersIsAnInputFailure) {
    const Workspace workspace;
    const Outcome outcome = workspace.run("womsir", {"", ""});
    expect_io_failure(outcome, "standard input:3: expected an answer, found the end of the file");
    EXPECT_THAT(outcome.screen, EndsWith("observations data file > "));
}

TEST(Ending, ALineWithoutEndIsAnInputFailure) {
    const Workspace workspace;
    // /dev/zero gives zero bytes without end, so a reader that set no bound to a line would never
    // return.
    expect_io_failure(
        workspace.run("fezdun", {"/dev/zero", "out.lis", "", "", ""}),
        "/dev/zero:1: expected a line of text, found more than 64 MiB without a line break");
}

TEST(Terminal, AnAnswerStandsOnItsQuestionsLineAndTheLastLineIsEnded) {
    const Workspace workspace;
    write_inputs(workspace, sample_runs().front(), 2, 1);
    LiveRun womsir(workspace, "womsir");
    womsir.type_at("data file > ", "a.obs\n");
    womsir.type_at("coord. file > ", "a.adj\n");
    womsir.type_at("created > ", "a.dat\n");
    womsir.type_at("number > ", "S1\n");
    // This question ends its own line, so the header stands below it and not beside it like the
    // other answers.
    womsir.type_at("data file : \n", "My header\n");
    expect_end(womsir.finish(),
               0,
               joined({"Enter VOMBRI data file to be created > a.dat",
                       "Enter fixed station number > S1",
                       "Enter header id for VOMBRI data file : ",
                       "My header",
                       "Reading adjusted positions...",
                       "Reading covariance matrix of adjusted positions...",
                       "Reading baseline observations...",
                       "Writing data to output file...",
                       "WOMSIR finished."}));
}

TEST(Terminal, CtrlCKeepsWhatWasWrittenAndEndsWithStatus1) {
    const Workspace workspace;
    workspace.write("a.dat",
                    network_text({.sites = {{"A", 45.1, 7.1, 0.0}}, .cov = uncorrelated(0.0)}));
    LiveRun sublek(workspace, "sublek");
    // The answers name two networks, which may be one and the same file, and the listing; the
    // empty ones get past the remaining questions.
    for (const char* answer : {"a.dat\n", "a.dat\n", "out.lis\n", "\n", "\n", "\n"}) {
        sublek.type_at(" > ", answer);
    }
    // A terminal turns the character \x03 into the Ctrl-C interrupt. The pause comes when part of
    // the listing is written, and that part must be in the file although the run breaks off.
    sublek.type_at("Press CR to continue...", "\x03");
    const Outcome outcome = sublek.finish();
    expect_end(outcome, 1, "\n");
    EXPECT_THAT(outcome.screen, Not(HasSubstr("SUBLEK finished")));
    EXPECT_THAT(workspace.read("out.lis"), HasSubstr("Comparison of Coordinate Discrepancies"));
}

TEST(Terminal, TheKeyAtAnExitPauseDecidesTheStatus) {
    const std::vector<std::tuple<std::string, int, std::string>> cases{
        {"\n", 2, "exit...\nFEZDUN terminated\n"},
        {"\x03", 1, "\n"},
        {"\x04", 4, "exit...\nstandard input:6: expected an answer, found the end of the file\n"}};
    for (const auto& [key, status, ending] : cases) {
        const Workspace workspace;
        workspace.write("a.dat", "\n51\n");
        LiveRun fezdun(workspace, "fezdun");
        for (const char* answer : {"a.dat\n", "out.lis\n", "\n", "\n", "\n"}) {
            fezdun.type_at(" > ", answer);
        }
        fezdun.type_at("Press CR to exit...", key);
        expect_end(fezdun.finish(), status, ending);
    }
}

} // namespace
} // namespace vombri::test
