#pragma once
// DeviceId: this device's unique identifier, a random UUID made once and kept in the data folder.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class DeviceId {
public:
    DeviceId() = delete;

    // The id kept in `dataDir`/device_id, made and saved on first use. A file that cannot be read or does not
    // hold an id is replaced by a new one (logged); a failed save is logged and the id still serves this run.
    static std::string LoadOrCreate(const std::filesystem::path& dataDir);
    // A new random UUID, version 4, as 36 lowercase characters; drawn from std::random_device.
    static std::string NewUuid();
    // Whether `text` is a UUID in its 8-4-4-4-12 hexadecimal form.
    static bool IsUuid(std::string_view text);
    // The file that holds the id inside `dataDir`.
    static std::filesystem::path FileIn(const std::filesystem::path& dataDir);
};

}  // namespace engine
