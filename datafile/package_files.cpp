#include "datafile/package_files.h"

#include "common/number_forms.h"
#include "common/stop.h"
#include "common/text.h"

#include <algorithm>
#include <optional>

namespace vombri::datafile {
namespace {

/// The current line of a file, as 80 columns.
class Line {
public:
    explicit Line(InputFile& file) : file_(file) { advance(); }

    /// Moves to the next line and returns its record code, which is empty past the last line.
    std::string_view advance() {
        const std::optional<std::string_view> next = file_.next_line();
        at_end_ = !next;
        text_ = next.value_or("").substr(0, record_width);
        text_.resize(record_width, ' ');
        return code();
    }

    bool at_end() const { return at_end_; }
    const InputFile& file() const { return file_; }

    std::string_view code() const { return number({2, 3}); }

    std::string_view text(Columns columns) const {
        return std::string_view(text_).substr(columns.first - 1, columns.width());
    }

    /// The text of a numeric field, without the blanks around it.
    std::string_view number(Columns columns) const { return trimmed(text(columns)); }

private:
    InputFile& file_;
    std::string text_;
    bool at_end_ = false;
};

/// A station name, and where it stood.
struct Name {
    std::string text;
    std::string place;
};

Name name_in(const Line& line, Columns columns) {
    return {std::string(line.text(columns)), line.file().place()};
}

/// A network data file separates its names by blanks, so each must be exactly one word.
std::string checked(const Name& name) {
    const std::string_view word = trimmed(name.text);
    if (word.empty() || std::ranges::any_of(word, is_blank)) {
        throw fatal_exit({"***** Error: Station name is blank or has a blank inside it",
                          "      Name = " + in_quotes(name.text) + " at " + name.place});
    }
    return name.text;
}

StationRecord station_in(const Line& line) {
    const InputFile& file = line.file();
    StationRecord station;
    station.name = checked(name_in(line, {7, 14}));
    auto& [lat, lon, ellht] = station.position;
    lat = read_angle(
        file, {line.number({41, 42}), line.number({43, 45}), line.number({46, 54})}, "latitude", 6);
    lon = read_angle(file,
                     {line.number({56, 58}), line.number({59, 61}), line.number({62, 70})},
                     "longitude",
                     6);
    if (line.text({55, 55}) == "W") {
        lon = is_negative(lon) ? made_positive(lon) : made_negative(lon);
    }
    ellht = file.real(line.number({71, 79}), "the height", 4);
    station.ht2 = ellht;
    return station;
}

void read_stations(Line& line, Table<StationRecord, msta>& stations) {
    while (line.advance() == "96") {
        if (stations.full()) {
            throw too_many_stations(std::nullopt, msta);
        }
        stations.push_back(station_in(line));
    }
}

/// How far a matrix got: the rows read to their end or, inside a row, the columns.
struct MatrixExtent {
    int found = 0;
    int expected = 0;
};

/// Reads the upper triangle of order `n` by rows, three values to a line. Lines that remain after
/// the last row are left unread.
MatrixExtent read_matrix(Line& line, int n, Covariance& cov) {
    constexpr std::array<Columns, 3> value_columns{{{4, 23}, {24, 43}, {44, 63}}};

    if (const std::string type(line.text({7, 11})); type != "UPPER") {
        throw Stop{.records = {std::string("***** Error: Matrix type not supported") + bell,
                               "      Type = " + type}};
    }
    int i = 0;
    int j = 0;
    while (line.advance() == "98" && i < n) {
        for (const Columns columns : value_columns) {
            if (j < n) {
                cov(i, j++) = line.file().real(line.number(columns), "a covariance", 9);
            }
        }
        if (j == n) {
            j = ++i;
        }
    }
    return {.found = j, .expected = n};
}

void add_tie(Ties& ties, const Name& from, const Name& to) {
    if (ties.full()) {
        throw too_many_observations(std::nullopt, mobs);
    }
    ties.push_back({checked(from), checked(to)});
}

/// A group ties its first station to each of the others.
void read_group(Line& line, Ties& ties) {
    std::optional<Name> first;
    for (line.advance(); line.code() == "92" || line.code() == "96"; line.advance()) {
        const Name station = name_in(line, {7, 14});
        if (first) {
            add_tie(ties, *first, station);
        } else {
            first = station;
        }
    }
}

void read_pairs(Line& line, Ties& ties) {
    while (line.advance() == "41") {
        add_tie(ties, name_in(line, {7, 14}), name_in(line, {17, 24}));
    }
}

} // namespace

Adjustment read_adjustment(InputFile& file, Console& console) {
    Adjustment adjustment;
    MatrixExtent matrix;
    for (Line line(file); !line.at_end();) {
        if (line.code() == "95") {
            read_stations(line, adjustment.stations);
        } else if (line.code() == "97") {
            console.record("Reading covariance matrix of adjusted positions...");
            adjustment.matrix_stations = adjustment.stations.size();
            adjustment.has_surplus_lines = false;
            matrix = read_matrix(line, 3 * adjustment.stations.size(), adjustment.cov);
        } else if (line.code() == "98") {
            adjustment.has_surplus_lines = true;
            line.advance();
        } else {
            line.advance();
        }
    }
    if (matrix.found < matrix.expected) {
        throw Stop{.records = {std::string("***** Error: Cov. matrix too small") + bell,
                               "      No. of columns found    =" + free_form(matrix.found),
                               "      No. of columns expected =" + free_form(matrix.expected)}};
    }
    return adjustment;
}

Ties read_ties(InputFile& file) {
    Ties ties;
    for (Line line(file); !line.at_end() && line.code() != "99";) {
        if (line.code() == "91") {
            read_group(line, ties);
        } else if (line.code() == "40") {
            read_pairs(line, ties);
        } else {
            line.advance();
        }
    }
    return ties;
}

} // namespace vombri::datafile
