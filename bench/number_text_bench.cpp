// number_text/TEXT/WAY, in virelap_number_text_bench: the texts of model/number_text.h side by side
// with the standard library's, on track-like values (coordinates of -10000 to 10000 m, DLats,
// heights, the small figures of a check); items_per_second counts values written or read.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "model/number_text.h"

namespace virelap::bench {

namespace {

// A multiple of 4, so each of the four kinds of value below comes up equally often, 1024 times.
constexpr size_t kValues = 4096;

// The seed is fixed, so every way of writing or reading gets the same values, and so does the next
// run of the program. They are made on the first call, which happens before a timing loop starts.
const std::vector<double>& TrackLikeValues() {
    static const std::vector<double> values = [] {
        std::mt19937_64 random(7);
        std::uniform_real_distribution<double> coordinate(-10000.0, 10000.0);
        std::uniform_real_distribution<double> dlat(-20.0, 20.0);
        std::uniform_real_distribution<double> height(-50.0, 300.0);
        std::uniform_real_distribution<double> figure(0.0, 1e-3);
        std::vector<double> all;
        for (size_t i = 0; i < kValues; ++i) {
            // The kinds take turns instead of coming in blocks, so that lengths and magnitudes
            // keep changing from one value to the next.
            switch (i % 4) {
                case 0:
                    all.push_back(coordinate(random));
                    break;
                case 1:
                    all.push_back(dlat(random));
                    break;
                case 2:
                    all.push_back(height(random));
                    break;
                default:
                    all.push_back(figure(random));
            }
        }
        return all;
    }();
    return values;
}

// The same values narrowed to float, so the float and the double benchmarks work on the same mix.
const std::vector<float>& TrackLikeFloats() {
    static const std::vector<float> values = [] {
        std::vector<float> all;
        for (double value : TrackLikeValues()) all.push_back(static_cast<float>(value));
        return all;
    }();
    return values;
}

// Writes every value with write(buffer, value), which returns the text's end.
template <typename Value, typename Write>
void WriteAll(benchmark::State& bench, const std::vector<Value>& values, Write write) {
    // One buffer serves every writer. Those that give kShortestTextCapacity as their limit rely on
    // it being no larger than kFixedTextCapacity.
    char buffer[kFixedTextCapacity];
    for (auto _ : bench) {
        for (Value value : values) {
            char* end = write(buffer, value);
            // Nobody reads the text, so the compiler could drop the work. Passing out the end
            // pointer and then declaring memory as touched forces the characters to be really
            // written for each value.
            benchmark::DoNotOptimize(end);
            benchmark::ClobberMemory();
        }
    }
    // An iteration is a pass over all values: 1000 iterations count as 4,096,000 items.
    bench.SetItemsProcessed(static_cast<int64_t>(bench.iterations() * values.size()));
}

// Takes a plain function pointer, so the lambdas given to it cannot capture anything. The time
// shown is for one pass over all the values, not for one value.
void Register(const std::string& name, void (*run)(benchmark::State&)) {
    benchmark::RegisterBenchmark(("number_text/" + name).c_str(), run)
        ->Unit(benchmark::kMicrosecond);
}

// Registers the writers before main runs. Within a group, every way gets the same values and
// should be asked for the same form of text, or the times cannot be compared.
[[maybe_unused]] const bool registered = [] {
    Register("nine_digits/ours", [](benchmark::State& bench) {
        WriteAll(bench, TrackLikeFloats(),
                 [](char* out, float value) { return WriteNineDigits(out, value); });
    });
    Register("nine_digits/snprintf", [](benchmark::State& bench) {
        WriteAll(bench, TrackLikeFloats(), [](char* out, float value) {
            // snprintf returns the length without the closing null, so adding it to out gives the
            // end of the text, as the other writers return it. Nine significant digits are enough
            // to tell any two floats apart.
            return out +
                   std::snprintf(out, kShortestTextCapacity, "%.9g", static_cast<double>(value));
        });
    });
    Register("nine_digits/to_chars", [](benchmark::State& bench) {
        WriteAll(bench, TrackLikeFloats(), [](char* out, float value) {
            // General format with precision 9 is the counterpart of "%.9g". Widening the float to
            // double is exact, so it does not change the digits.
            return std::to_chars(out, out + kShortestTextCapacity, static_cast<double>(value),
                                 std::chars_format::general, 9)
                .ptr;
        });
    });
    Register("shortest_float/ours", [](benchmark::State& bench) {
        WriteAll(bench, TrackLikeFloats(),
                 [](char* out, float value) { return WriteShortest(out, value); });
    });
    Register("shortest_float/to_chars", [](benchmark::State& bench) {
        WriteAll(bench, TrackLikeFloats(), [](char* out, float value) {
            // The value must stay a float here. The shortest text of 0.1f is "0.1", but widened to
            // double it would be "0.10000000149011612".
            return std::to_chars(out, out + kShortestTextCapacity, value).ptr;
        });
    });
    Register("shortest_fixed_float/ours", [](benchmark::State& bench) {
        WriteAll(bench, TrackLikeFloats(),
                 [](char* out, float value) { return WriteShortestFixed(out, value); });
    });
    Register("shortest_fixed_float/to_chars", [](benchmark::State& bench) {
        WriteAll(bench, TrackLikeFloats(), [](char* out, float value) {
            // Fixed format rules out an exponent: 0.00001f is written as "0.00001" where the plain
            // call gives "1e-05". The small figures among the values make this difference count.
            return std::to_chars(out, out + kShortestTextCapacity, value, std::chars_format::fixed)
                .ptr;
        });
    });
    Register("shortest_double/ours", [](benchmark::State& bench) {
        WriteAll(bench, TrackLikeValues(),
                 [](char* out, double value) { return WriteShortest(out, value); });
    });
    Register("shortest_double/to_chars", [](benchmark::State& bench) {
        WriteAll(bench, TrackLikeValues(), [](char* out, double value) {
            return std::to_chars(out, out + kShortestTextCapacity, value).ptr;
        });
    });
    Register("fixed_double_4/ours", [](benchmark::State& bench) {
        WriteAll(bench, TrackLikeValues(),
                 [](char* out, double value) { return WriteFixed(out, value, 4); });
    });
    Register("fixed_double_4/snprintf", [](benchmark::State& bench) {
        WriteAll(bench, TrackLikeValues(), [](char* out, double value) {
            // Fixed text grows with the value, hence the larger limit. The values here stay short:
            // the longest is of the form "-10000.0000", 11 characters.
            return out + std::snprintf(out, kFixedTextCapacity, "%.4f", value);
        });
    });
    Register("fixed_double_4/to_chars", [](benchmark::State& bench) {
        WriteAll(bench, TrackLikeValues(), [](char* out, double value) {
            return std::to_chars(out, out + kFixedTextCapacity, value, std::chars_format::fixed, 4)
                .ptr;
        });
    });
    return true;
}();

// Reads back the shortest texts of the track-like doubles.
template <typename Read>
void ReadAll(benchmark::State& bench, Read read) {
    // The texts are made before the loop, so only the reading is timed.
    std::vector<std::string> texts;
    for (double value : TrackLikeValues()) texts.push_back(ShortestText(value));
    for (auto _ : bench) {
        for (const std::string& text : texts) {
            double value = read(text);
            benchmark::DoNotOptimize(value);
        }
    }
    bench.SetItemsProcessed(static_cast<int64_t>(bench.iterations() * texts.size()));
}

// Stands after ReadAll because it uses it. Initializers in one file run in order, so the reads are
// registered after the writes.
[[maybe_unused]] const bool registeredReads = [] {
    Register("read_double/ours", [](benchmark::State& bench) {
        ReadAll(bench, [](const std::string& text) {
            double value = 0.0;
            ReadDouble(text.data(), text.data() + text.size(), value);
            return value;
        });
    });
    Register("read_double/from_chars", [](benchmark::State& bench) {
        ReadAll(bench, [](const std::string& text) {
            double value = 0.0;
            // from_chars takes a range and needs no closing null; it leaves value alone when it
            // fails, so the 0.0 would remain.
            std::from_chars(text.data(), text.data() + text.size(), value);
            return value;
        });
    });
    Register("read_double/strtod", [](benchmark::State& bench) {
        // strtod finds the end by itself and so needs the null that c_str guarantees. Unlike
        // from_chars it also follows the locale's decimal point.
        ReadAll(bench, [](const std::string& text) { return std::strtod(text.c_str(), nullptr); });
    });
    return true;
}();

}  // namespace

}  // namespace virelap::bench
