/*
 * Builds a folder path from the process id and the running test's suite and name, empties and
 * creates it on construction, and deletes it on destruction.
 */
#pragma once
// A fresh folder for one test, removed afterwards.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace services {

class TempDir {
public:
    TempDir() {
        // Null outside a running test, so construct this only inside one.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "_" + test->name();
        // A parameterised test's name holds '/', which would split the path into nested folders.
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = std::filesystem::temp_directory_path() / ("dralen_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace services
