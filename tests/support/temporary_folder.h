// A folder of a test's own, removed with all it holds when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace korvel {

class TemporaryFolder {
public:
    TemporaryFolder() {
        if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot create " + _path);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::string& Path() const { return _path; }

private:
    std::string _path = std::filesystem::temp_directory_path() / "korvel-test-XXXXXX";
};

}  // namespace korvel
