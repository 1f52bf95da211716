// The shared questions, as the programs that differ in them ask them.

#include "common/file_questions.h"
#include "tests/support/checks.h"

#include <filesystem>

namespace vombri::test {
namespace {

using testing::Contains;
using testing::FieldsAre;

const std::string input_question = "Enter input data file for network > ";
const std::string listing_question = "Enter output listing file > ";
const std::string overwrite_question = "***** File already exists.  Overwrite it? (Y,N) > \a";
// The tests send an empty answer to get past a question that shows a value in brackets.
const std::string ellipsoid_question =
    "Enter ellipsoid (27=NAD27, 83=NAD83, 0=User defined) [83] > ";
const std::string order_question =
    "Enter specified order of accuracy (1=1st, 2=2nd, 3=3rd, 0=User defined) [1] > ";
const std::string confidence_question = "Enter confidence level for statistical tests (%) [95] > ";
// The bell comes after the line break here, while the messages about files have it at the end of
// their text.
const std::string invalid = "***** Error:  Invalid input\n\a";

// Each test gets a workspace of its own, whose write, read, path and run it uses as its own
// methods. The answers are fixed lists, so one question more or less than expected shifts all the
// answers after it. That is why many tests compare a whole sequence of questions and not single
// messages.
class Questions : public testing::Test, public Workspace {
protected:
    // The member `network` is declared last, but it is initialised before this body runs.
    Questions() { write("a.dat", network); }

    /// The screen of a FEZDUN run that must finish.
    std::string screen_of(const Lines& answers) const {
        const Outcome outcome = run("fezdun", answers);
        // A failed run is reported with its screen, which is still returned for the caller's
        // checks.
        EXPECT_EQ(outcome.status, 0) << outcome.screen;
        return outcome.screen;
    }

    /// The same, for the answers that follow the file names.
    std::string screen_of_parameters(Lines answers) const {
        // A listing left by an earlier run would bring up the overwrite question, which would use
        // up the first parameter.
        std::filesystem::remove(path("out.lis"));
        answers.insert(answers.begin(), {"a.dat", "out.lis"});
        return screen_of(answers);
    }

    const std::string network = network_text(sample_network(4, 6));
};

TEST(OpenErrors, TheCodeIsReducedAndExplained) {
    // 256 + 57 is reduced to 57 before it is explained. The second field tells fatal errors from
    // the others: "Cannot open file" leads back to the question in the next test, while the IOSTAT
    // text ends the run in the ending tests.
    EXPECT_THAT(ioerr(256 + 57, {}), FieldsAre("***** Error: Cannot open file.", false));
    EXPECT_THAT(ioerr(70, {}), FieldsAre("***** Error: File already exits.", false));
    EXPECT_THAT(ioerr(22, {}), FieldsAre(EndsWith("Disk or directory probably full"), true));
    EXPECT_THAT(ioerr(-1, {}), FieldsAre("***** Error opening file. IOSTAT =          -1", true));
}

TEST_F(Questions, AFileIsAskedForUntilItOpens) {
    using namespace std::string_literals;
    // A blank name just repeats the question. The suffix s keeps the zero byte in "a.dat\0x",
    // which no file name can hold, and the next name opens because its trailing blanks and
    // carriage return are dropped. The dot is a directory: as an output it exists, so the failure
    // comes only after the overwrite question. A name of 300 characters is longer than file
    // systems commonly allow.
    EXPECT_THAT(screen_of({"  ",
                           "missing",
                           ".",
                           "a.dat\0x"s,
                           "a.dat  \r",
                           "",
                           "no/such",
                           ".",
                           "y",
                           std::string(300, 'n'),
                           "out.lis",
                           "",
                           "",
                           ""}),
                HasSubstr(on_screen({input_question,
                                     input_question,
                                     "***** Error: File does not exist\a",
                                     "",
                                     input_question,
                                     "***** Error: Cannot open file.\a",
                                     "",
                                     input_question,
                                     "***** Error: Invalid file name.\a",
                                     "",
                                     input_question,
                                     listing_question,
                                     listing_question,
                                     "***** Error: Path not found\a",
                                     "",
                                     listing_question,
                                     overwrite_question,
                                     "***** Error: Cannot open file.\a",
                                     "",
                                     listing_question,
                                     "***** Error: Invalid file name.\a",
                                     "",
                                     listing_question,
                                     ellipsoid_question})));
    // SUBLEK ends this message with a full stop. Its answers run out here, so only the screen is
    // compared.
    EXPECT_THAT(run("sublek", {"a.dat", "a.dat", "no/such"}).screen,
                HasSubstr("***** Error: Path not found.\a"));
}

TEST_F(Questions, ALongNameIsOpenedAndShownWhole) {
    const std::string name = "a network with a name of more than thirty characters";
    write(name, network);
    // The name has 52 characters and must be cut neither when the file is opened nor in the
    // listing.
    screen_of({name, name + ".lis", "", "", ""});
    EXPECT_THAT(records(name + ".lis"), Contains("Input Network Data File : " + name));
}

TEST_F(Questions, OverwritingNeedsAYesInTheProgramsOwnSense) {
    write("old", "old");
    // FEZDUN takes an empty answer, n, yes and a y after a blank all as a refusal and asks for
    // another name. In the next run a Y with a blank behind it is consent.
    screen_of({"a.dat", "old", "", "old", "n", "old", "yes", "old", " y", "new", "", "", ""});
    EXPECT_EQ(read("old"), "old");
    screen_of({"a.dat", "old", "Y ", "", "", ""});
    EXPECT_THAT(read("old"), HasSubstr("FEZDUN"));

    // PIRMOX accepts yes, and its question has one blank less between the sentences.
    EXPECT_THAT(run("pirmox", {"a.dat", "a.dat", "old", "yes", "", "", "", ""}).screen,
                HasSubstr("\n***** File already exists. Overwrite it? (Y,N) > \a\n"));
    EXPECT_THAT(read("old"), HasSubstr("PIRMOX"));

    // GLAVUP reads the answer for its plot data file as a word.
    run("glavup", {"a.dat", "a.dat", "g.lis", "old", "yes", "old", "", "  y,es", "", ""});
    // The whole word must be y: yes is refused, while the comma in "  y,es" ends the word after
    // its first letter.
    EXPECT_THAT(read("old"), StartsWith("Made-up network"));
}

TEST_F(Questions, AnOutputCannotReplaceAFileThatIsOpen) {
    // Both links lead to a.dat by another name, so comparing names would not show that the file is
    // in use.
    std::filesystem::create_symlink("a.dat", path("soft"));
    std::filesystem::create_hard_link(path("a.dat"), path("hard"));
    for (const char* name :
         {"./a.dat", "soft", "hard", "out.lis", ".answers", ".screen", ".errors"}) {
        // The run before wrote this listing, and an existing one would bring up a question that
        // has no answer in the list.
        std::filesystem::remove(path("out.lis"));
        // The names also include the listing opened just before and the files of the run's own
        // standard streams. After the refusal an empty name does without this output, and three
        // empty answers are left for the parameters.
        const Outcome outcome =
            run("pirmox", {"a.dat", "a.dat", "out.lis", name, "y", "", "", "", ""});
        EXPECT_THAT(outcome.screen,
                    HasSubstr("\n***** Error: File already in use.\a\n\nEnter output (t"));
        EXPECT_EQ(outcome.status, 0) << name;
        EXPECT_EQ(read("a.dat"), network);
    }
    // /dev/null may serve as two outputs at once, as it has no contents that could be lost.
    EXPECT_EQ(
        run("pirmox", {"a.dat", "a.dat", "/dev/null", "y", "/dev/null", "y", "", "", ""}).status,
        0);
}

TEST_F(Questions, TheEllipsoidIsChosenByTwoCharacters) {
    // The first two characters count, blanks included: " 83" gives a blank and 8, which is
    // refused, and "270" gives 27.
    EXPECT_THAT(screen_of_parameters({" 83", "8", "270", "", ""}),
                HasSubstr(on_screen({ellipsoid_question,
                                     invalid,
                                     ellipsoid_question,
                                     invalid,
                                     ellipsoid_question,
                                     order_question})));
    EXPECT_THAT(lines_from(records("out.lis"), "Ellipsoid :", 2),
                ElementsAre("Ellipsoid : NAD27 (Clarke 1886) ",
                            "  Major Semi-Axis    =    6378206.400",
                            "  Inverse Flattening = 294.9786982000"));
}

TEST_F(Questions, ATypedEllipsoidMustBeOne) {
    const std::string axis = "Enter major semi-axis (m) > ";
    const std::string flattening = "Enter inverse flattening > ";
    // The two numbers are judged together, once both are typed. An axis of 0 is refused, and so is
    // an inverse flattening of 1, which gives a short axis of a(1 - 1/1) = 0. An empty line is
    // passed over in silence, while "six" brings a message; both wait for the same number.
    EXPECT_THAT(
        screen_of_parameters(
            {"0", "0", "297", "0", "6378388", "1", "0", "", "six", "6378388", "297", "", ""}),
        HasSubstr(on_screen({axis,
                             flattening,
                             invalid,
                             ellipsoid_question,
                             axis,
                             flattening,
                             invalid,
                             ellipsoid_question,
                             axis,
                             "***** Error: Not a number, type the value again > ",
                             flattening,
                             order_question})));
    EXPECT_THAT(lines_from(records("out.lis"), "Ellipsoid :", 2),
                ElementsAre("Ellipsoid : User Defined        ",
                            "  Major Semi-Axis    =    6378388.000",
                            "  Inverse Flattening = 297.0000000000"));
}

// The limits come to 0.018, 0.045, 0.108 and 0.2123. The last one is typed for one dimension and
// multiplied by the ratio of the 2D and 1D factors, 2.4477 / 1.9600. In the first case "01" and "
// 1" are refused before the plain 1 is taken.
TEST_F(Questions, EachOrderOfAccuracyGivesItsLimit) {
    // S2 lies 700 m from the fixed station, in the horizontal.
    const std::vector<std::pair<Lines, double>> cases{
        {{"", "01", " 1", "1", ""}, 0.004 + 700 * 20e-6},
        {{"", "2", ""}, 0.01 + 700 * 50e-6},
        {{"", "3", ""}, 0.024 + 700 * 120e-6},
        {{"", "0", "0.1", "100", "1", ""}, (0.1 + 700 * 100e-6) * 1.24887}};
    for (const auto& [answers, limit] : cases) {
        screen_of_parameters(answers);
        // The limit stands in columns 29 to 35 of the station's line on the third page. 5e-5 is
        // half a unit of the fourth decimal.
        EXPECT_NEAR(
            number_at(line_with(pages_of(records("out.lis"))[2], "S2"), 29, 35), limit, 5e-5);
    }
    // Each run replaces out.lis, so this is the listing of the last case, and the order of the
    // cases matters.
    EXPECT_THAT(lines_from(records("out.lis"), "Specified Order", 3),
                ElementsAre("Specified Order of Accuracy : User Defined",
                            "  Constant Part of 95% Error (m)   =     0.100",
                            "  Variable Part of 95% Error (ppm) =   100.000",
                            "  Type (Dimension) of 95% Error    = 1D"));
}

TEST_F(Questions, ABadDimensionGoesBackAsFarAsEachProgramSays) {
    const std::string dimension = "Enter type (dimension) of 95% error limit (1=1D, 2=2D, 3=3D) > ";
    // The 4 is refused, and FEZDUN goes back to the order of accuracy only, so the two empty
    // answers left are enough to finish.
    EXPECT_THAT(screen_of_parameters({"", "0", "1", "1", "4", "", ""}),
                HasSubstr(on_screen({dimension, invalid, order_question})));
    const std::string back_to_ellipsoid = on_screen({dimension, invalid, "Enter ellipsoid"});
    EXPECT_THAT(run("sublek", {"a.dat", "a.dat", "s.lis", "", "0", "1", "1", "4"}).screen,
                HasSubstr(back_to_ellipsoid));
    // GLAVUP asks for the dimension after one number instead of two, and it refuses an empty
    // answer there.
    EXPECT_THAT(run("glavup", {"a.dat", "a.dat", "g.lis", "", "", "0", "1", ""}).screen,
                HasSubstr(back_to_ellipsoid));
}

TEST_F(Questions, AConfidenceLevelLiesBetween0And100AndALowOneIsConfirmed) {
    const std::string rejected = on_screen({confidence_question, invalid});
    const std::string warned = on_screen({confidence_question,
                                          "***** Warning: Confidence level less than 50%",
                                          "      Do you still wish to use it? (y,N) > \a"});
    // The word high and both ends of the range, 100 and 0, are refused. 50 is then warned about
    // three times, since an empty answer and yes both lead back to the level and only the y
    // accepts it.
    EXPECT_THAT(
        screen_of_parameters({"", "", "high", "100", "0", "50", "", "50", "yes", "50", "y"}),
        HasSubstr(rejected + rejected + rejected + warned + warned + warned + "\nReading"));
    // At 50% the factor for two dimensions is sqrt(-2 ln 0.5) = 1.177.
    EXPECT_THAT(lines_from(records("out.lis"), "Confidence Level", 3),
                ElementsAre("Statistical Confidence Level : 50.0%",
                            "  1-d Scale Factor = 0.674",
                            "  2-d Scale Factor = 1.177",
                            "  3-d Scale Factor = 1.538"));
    // The warning covers 50 itself but not a level just above it.
    EXPECT_THAT(screen_of_parameters({"", "", "50.5"}), Not(HasSubstr("Warning")));
}

} // namespace
} // namespace vombri::test
