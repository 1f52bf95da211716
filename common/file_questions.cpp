/*
 * Asks for file names until a file is open or the run has to stop. A name goes through a look-up,
 * for outputs perhaps an overwrite question, and then the open itself. A failed open is turned
 * into a message by ioerr, which also decides between asking again and throwing Stop. The files
 * are opened through the dialogue's OpenFiles, and callers get references or pointers to them.
 */
#include "common/file_questions.h"

#include "common/number_forms.h"
#include "common/platform.h"
#include "common/text.h"

namespace vombri {
namespace {

std::string ask_file_name(Console& console, std::string_view prompt) {
    return std::string(without_trailing_blanks(console.ask(prompt)));
}

void show_error(Console& console, const std::string& message) {
    console.record(message + bell);
    console.record();
}

/// The file that was `opened`; null, once the failure is explained, when there is none.
template <typename File>
File* file_or_explanation(const Dialogue& dialogue, const Opened<File>& opened) {
    // The message is shown before the throw, so the user learns the reason even when the run ends.
    // After a failure that is not fatal, the null sends the caller's loop back to its question.
    if (opened.file == nullptr) {
        const OpenError error = ioerr(static_cast<int>(opened.ios), dialogue.wording);
        show_error(dialogue.console, error.message);
        if (error.lfatal) {
            throw Stop{.pause = exit_pause, .says_terminated = true};
        }
    }
    return opened.file;
}

// The word points into the console's current line, so it must be used before the next read.
// Cutting at a comma or slash comes after the loop: "y,n" gives "y", while a lone "," gives an
// empty word, which counts as no.
std::string_view read_first_word(Console& console) {
    std::string_view word;
    while (word.empty()) {
        std::string_view line = console.read_line();
        word = take_word(line);
    }
    return word.substr(0, word.find_first_of(",/"));
}

bool may_overwrite(const Dialogue& dialogue, Confirmation confirmation) {
    Console& console = dialogue.console;
    console.record(std::string(dialogue.wording.file_exists) + "Overwrite it? (Y,N) > " + bell);
    const std::string_view answer =
        confirmation == Confirmation::line ? console.read_line() : read_first_word(console);
    // At a width of 2, "yes" is cut to "ye" and refused, while "y" followed by a blank still
    // passes; at a width of 1 both pass.
    return is_yes(cut_to(answer, dialogue.wording.yes_no_width));
}

} // namespace

OpenError ioerr(int ios, const Wording& wording) {
    // Only the remainder picks the message: a status of 256 + 7 is explained, and printed, as 7.
    const int code = ios % 256;
    switch (static_cast<OpenStatus>(code)) {
    case OpenStatus::no_space:
        return {"***** Error: Unable to create file. Disk or directory probably full", true};
    case OpenStatus::in_use:
        return {"***** Error: File already in use."};
    case OpenStatus::cannot_open:
        return {"***** Error: Cannot open file."};
    case OpenStatus::invalid_name:
        return {"***** Error: Invalid file name."};
    case OpenStatus::path_not_found:
        return {std::string(wording.path_not_found)};
    case OpenStatus::already_exists:
        return {"***** Error: File already exits."};
    case OpenStatus::does_not_exist:
        return {"***** Error: File does not exist."};
    default:
        return {"***** Error opening file. IOSTAT =" + free_form(code), true};
    }
}

InputFile& ask_input_file(const Dialogue& dialogue, std::string_view prompt) {
    while (true) {
        const std::string name = ask_file_name(dialogue.console, prompt);
        if (name.empty()) {
            continue;
        }
        // A missing file is caught before the open, so it gets this message and a new question
        // without going through ioerr.
        if (look_up(name) == Entry::missing) {
            show_error(dialogue.console, "***** Error: File does not exist");
        } else if (auto* file = file_or_explanation(dialogue, dialogue.files.open_input(name))) {
            return *file;
        }
    }
}

OutputFile* ask_optional_output_file(const Dialogue& dialogue, std::string_view prompt,
                                     Confirmation confirmation) {
    while (true) {
        const std::string name = ask_file_name(dialogue.console, prompt);
        if (name.empty()) {
            return nullptr;
        }
        const Entry entry = look_up(name);
        // Any other kind of entry goes straight to the open without a question.
        const bool exists = entry == Entry::file || entry == Entry::folder;
        if (exists && !may_overwrite(dialogue, confirmation)) {
            // A refusal returns to the name prompt, so the user can pick another file or, with an
            // empty answer, none.
            continue;
        }
        if (auto* file = file_or_explanation(dialogue, dialogue.files.open_output(name))) {
            return file;
        }
    }
}

OutputFile& ask_output_file(const Dialogue& dialogue, std::string_view prompt) {
    while (true) {
        // Null can only mean an empty name here, and the question is simply repeated.
        if (OutputFile* file = ask_optional_output_file(dialogue, prompt, Confirmation::line)) {
            return *file;
        }
    }
}

OutputFile& ask_listing_file(const Dialogue& dialogue) {
    return ask_output_file(dialogue, "Enter output listing file > ");
}

ComparisonFiles ask_comparison_files(const Dialogue& dialogue) {
    // Braced initialisers are evaluated from left to right, so the order of these lines is the
    // order of the questions.
    return {.base = ask_input_file(dialogue, "Enter input data file for 1st (base) network > "),
            .test = ask_input_file(dialogue, "Enter input data file for 2nd (test) network > "),
            .listing = ask_listing_file(dialogue)};
}

} // namespace vombri
