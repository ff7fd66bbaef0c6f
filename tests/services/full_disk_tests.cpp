#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/log.h"
#include "services/json_lines_file.h"

namespace services {
namespace {

namespace fs = std::filesystem;

// Fills the file system holding `dir` with one file until it takes no more bytes.
void FillUp(const fs::path& file) {
    std::ofstream out(file, std::ios::binary);
    const std::string block(512, 'x');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {}
}

// Run on a small tmpfs that the ctest fixture tests/services/full_disk.sh mounts (FullDisk.RecordFiles).
TEST(FullDisk, RecordsGoInWholeOrWaitForSpace) {
    const char* mounted = std::getenv("DRALEN_FULL_DISK");
    if (!mounted || !fs::is_directory(mounted)) GTEST_SKIP() << "no full-disk mount: run through ctest as root (FullDisk.RecordFiles)";
    const fs::path dir = fs::path(mounted) / "run";
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::Log::SetEcho(false);
    engine::Log::Clear();

    const fs::path file = dir / "analytics.jsonl", filler = dir / "filler";
    constexpr int kTried = 200;
    constexpr std::size_t kWaitingKept = 50;
    const std::string padding(150, 'p');  // records of about 180 bytes: lines cross the file's pages
    int written = 0;
    {
        JsonLinesFile sink(file, 8, kWaitingKept);
        sink.Append({{"n", 0}, {"pad", padding}});
        FillUp(filler);
        for (int n = 1; n < kTried; ++n) sink.Append({{"n", n}, {"pad", padding}});
        ASSERT_GT(sink.Waiting(), 0u) << "the disk never filled";

        // Only whole records in the file, in order, and the newest of the rest waiting.
        std::ifstream in(file);
        for (std::string line; std::getline(in, line); ++written) ASSERT_EQ(nlohmann::json::parse(line)["n"], written) << line;
        EXPECT_EQ(sink.Waiting(), kWaitingKept);
        EXPECT_EQ(sink.Lost(), kTried - written - kWaitingKept);
        const auto errors = engine::Log::Lines(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << "one failure, logged once";
        EXPECT_NE(errors[0].find("No space left on device"), std::string::npos) << errors[0];

        // Space comes back: the waiting records go in before the next one.
        fs::remove(filler);
        sink.Append({{"n", kTried}, {"pad", padding}});
        EXPECT_EQ(sink.Waiting(), 0u);
    }
    std::ifstream in(file);
    std::vector<int> numbers;
    for (std::string line; std::getline(in, line);) numbers.push_back(nlohmann::json::parse(line)["n"]);
    ASSERT_EQ(numbers.size(), written + kWaitingKept + 1);
    for (size_t i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(numbers[i], i < static_cast<size_t>(written) ? static_cast<int>(i) : kTried - static_cast<int>(numbers.size() - 1 - i))
            << i;
    std::cout << "records tried " << kTried + 1 << ", written " << numbers.size() << " (" << written << " before the disk filled), lost "
              << kTried + 1 - static_cast<int>(numbers.size()) << " (" << kWaitingKept << " waited at most)\n";
    fs::remove_all(dir);
    engine::Log::SetEcho(true);
}

}  // namespace
}  // namespace services
