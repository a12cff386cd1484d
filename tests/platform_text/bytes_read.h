#pragma once
// How many bytes this process has read so far (the system's count of its read calls, whatever
// they read), to tell a reader that looked at a file's first bytes from one that read it whole.
// Nothing where the system keeps no such count.

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace bytes_read {

inline std::optional<std::uint64_t> soFar()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value) {
        if (key == "rchar:") {
            return value;
        }
    }
    return std::nullopt;
}

// The bytes this process reads while `action` runs; 0 where the system keeps no count.
template <typename Action> std::uint64_t during(Action&& action)
{
    const std::optional<std::uint64_t> before = soFar();
    action();
    const std::optional<std::uint64_t> after = soFar();
    return before && after ? *after - *before : 0;
}

} // namespace bytes_read
