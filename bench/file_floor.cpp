// tessaro-floor: what this machine cannot go below for the file job of
// bench/compare-with-cs2cs, in two parts measured apart.
//   tessaro-floor copy INPUT OUTPUT BYTES
//     reads INPUT in the pieces tessaro-cli reads (1 MiB) and writes BYTES
//     bytes to OUTPUT in the pieces tessaro-cli writes (a block of
//     results): the cost of the input and output alone.
//   tessaro-floor chain INPUT THREADS
//     the "E N" lines of INPUT (after its two system lines) read into memory
//     untimed, then UTM 3 -> UTM 0 applied to all of them on THREADS threads,
//     region marks included; prints the wall and processor seconds of the
//     arithmetic alone.
#include "core/chain_regions.h"
#include "core/prepared_chain.h"
#include "core/service_region.h"
#include "core/system_kind.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using tessaro::real;

constexpr std::size_t kReadPiece = 1 << 20;
// Two parts of 8192 lines of about 28 bytes: what one block writes.
constexpr std::size_t kWritePiece = 2 * 8192 * 28;

int Copy(const char* input, const char* output, std::size_t bytes) {
    std::FILE* in = std::fopen(input, "rb");
    std::FILE* out = std::fopen(output, "wb");
    if (in == nullptr || out == nullptr) {
        std::perror("tessaro-floor");
        return 1;
    }
    std::vector<char> piece(std::max(kReadPiece, kWritePiece));
    std::size_t written = 0, got;
    // The output is made of the input's bytes, a write piece after each
    // read piece, then what is left.
    while ((got = std::fread(piece.data(), 1, kReadPiece, in)) > 0) {
        for (std::size_t k = 0; k < got && written < bytes; k += kWritePiece) {
            const std::size_t n = std::min({kWritePiece, got - k, bytes - written});
            written += std::fwrite(piece.data() + k, 1, n, out);
        }
    }
    while (written < bytes) written += std::fwrite(piece.data(), 1, std::min(kWritePiece, bytes - written), out);
    std::fclose(in);
    return std::fclose(out) == 0 ? 0 : 1;
}

class Silent : public tessaro::Prompter {
public:
    tessaro::Answer ShowMessage(const std::string&, tessaro::IconKind, tessaro::ButtonSet) override {
        return tessaro::Answer::Cancel;
    }
    void ShowSystemDialog() override {}
};

int Chain(const char* input, unsigned threads) {
    std::FILE* in = std::fopen(input, "rb");
    if (in == nullptr) {
        std::perror("tessaro-floor");
        return 1;
    }
    std::vector<real> x, y;
    char line[256];
    for (int skip = 0; skip < 2 && std::fgets(line, sizeof line, in); ++skip) {
    }
    while (std::fgets(line, sizeof line, in)) {
        char* end = nullptr;
        const real e = std::strtold(line, &end);
        x.push_back(e);
        y.push_back(std::strtold(end, nullptr));
    }
    std::fclose(in);
    tessaro::SystType source, target;
    source.Kind = tessaro::skUTM;
    source.Lo = 3;
    target.Kind = tessaro::skUTM;
    target.Lo = 0;
    Silent prompter;
    const tessaro::PreparedChain chain(source, target, 0, nullptr, prompter);
    const std::size_t n = x.size();
    std::vector<unsigned> marks(n);
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t processorStart = std::clock();
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            const std::size_t first = n * t / threads, last = n * (t + 1) / threads;
            for (std::size_t i = first; i < last; ++i) marks[i] = tessaro::RegionMark(source.Kind, x[i], y[i]);
            tessaro::ApplyNotingRegions(chain, x.data() + first, y.data() + first, marks.data() + first,
                                        last - first, nullptr);
        });
    }
    for (std::thread& w : workers) w.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double processor = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
    // Keeps the results alive and shows they are numbers.
    real sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += x[i] + y[i];
    std::printf("%.3f %.3f %zu %.0Lf\n", seconds, processor, n, sum / static_cast<real>(n ? n : 1));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "copy") == 0) return Copy(argv[2], argv[3], std::strtoull(argv[4], nullptr, 10));
    if (argc == 4 && std::strcmp(argv[1], "chain") == 0)
        return Chain(argv[2], static_cast<unsigned>(std::max(1, std::atoi(argv[3]))));
    std::fprintf(stderr, "usage: tessaro-floor copy INPUT OUTPUT BYTES | chain INPUT THREADS\n");
    return 2;
}
