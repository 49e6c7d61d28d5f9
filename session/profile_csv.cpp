#include "session/profile_csv.h"

#include <charconv>
#include <string>

namespace virelap {

namespace {

template <typename Number>
void Put(std::string& row, Number value) {
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    row.append(buffer, result.ptr);
}

}  // namespace

void WriteProfileCsv(std::ostream& out, const ProfileTable& table) {
    std::string row = "record,distance_m";
    for (std::string_view name : kProfileLineNames) {
        row.append(",").append(name).append("_dlat_m,").append(name).append("_height_m");
    }
    out << row << '\n';
    for (int32_t k = 0; k < table.Records(); ++k) {
        const auto i = static_cast<size_t>(k);
        row.clear();
        Put(row, table.Record[i]);
        row += ',';
        Put(row, table.Distance[i]);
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
