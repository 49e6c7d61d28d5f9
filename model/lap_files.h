// The six lap-path images: one slot per file, in the order of LapFileNames,
// which is also the index of the lap line in every table, pool and colour list.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/lap_lines_list.h"
#include "model/zeroed_table.h"

namespace virelap {

constexpr int kMaxLapRecords = 10000;
constexpr int kLapHeadBytes = 8;
constexpr int kLapRecordBytes = 20;
constexpr int kLapFileMaxBytes = kLapHeadBytes + kMaxLapRecords * kLapRecordBytes;  // 200008
constexpr uint32_t kGplLapVersion = 65538;
// Lap positions the line build takes: scene units either side of the centre line.
inline constexpr float kMaxLapDLat = 100000.0f;

inline constexpr std::array<std::string_view, kLapFileCount> LapFileNames = [] {
    std::array<std::string_view, kLapFileCount> names{};
    for (int k = 0; k < kLapFileCount; ++k)
        names[static_cast<size_t>(k)] = LapLineOfFile(k).FileName;
    return names;
}();

struct TLapRecord {
    std::array<uint8_t, 8> Unknown0{};
    float DLat = 0.0f;  // scene units
    std::array<uint8_t, 8> Unknown12{};
};

struct TLapFile {
    int32_t Version = 0;
    int32_t RecordCount = 0;
    ZeroedTable<TLapRecord, kMaxLapRecords> Records;
};

using LapFileSlots = std::array<TLapFile, kLapFileCount>;

}  // namespace virelap
