/*
 * Writes a profile table as comma-separated text: a header line, then a line for each table row,
 * put together in one reused string before it goes to the stream. Numbers become text in Put
 * rather than through the stream, so its number formatting has no say in them.
 */
#include "session/profile_csv.h"

#include <charconv>
#include <string>
#include <type_traits>

#include "model/number_text.h"

namespace virelap {

namespace {

template <typename Number>
void Put(std::string& row, Number value) {
    char buffer[kShortestTextCapacity];
    if constexpr (std::is_integral_v<Number>) {
        row.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    } else {
        row.append(buffer, WriteShortest(buffer, value));
    }
}

}  // namespace

void WriteProfileCsv(std::ostream& out, const ProfileTable& table) {
    std::string row = "record,distance_m";
    // The centre line, then the lap lines in the order of the lap files.
    for (const LapLinesListItem& line : kLapLinesList) {
        const std::string_view name = line.Caption;
        row.append(",").append(name).append("_dlat_m,").append(name).append("_height_m");
    }
    out << row << '\n';
    for (int32_t k = 0; k < table.Records(); ++k) {
        const auto i = static_cast<size_t>(k);
        row.clear();
        Put(row, table.Record[i]);
        row += ',';
        Put(row, table.Distance[i]);
        // Columns carry no names here: they match the header only while table.Lines has the order
        // and count of kLapLinesList.
        for (const ProfileLine& line : table.Lines) {
            row += ',';
            Put(row, line.DLat[i]);
            row += ',';
            Put(row, line.Height[i]);
        }
        out << row << '\n';
    }
}

}  // namespace virelap
