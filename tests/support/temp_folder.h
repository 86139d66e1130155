// An empty folder that lasts as long as a test.
#pragma once

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/files.h"

namespace korvel {

class TempFolder {
public:
    TempFolder() {
        if (!mkdtemp(_path.data())) throw platform::FileError("Cannot create " + _path);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { platform::RemoveFolder(_path); }

    const std::string& Path() const { return _path; }

private:
    std::string _path = platform::JoinPath(testing::TempDir(), "korvel-XXXXXX");
};

}  // namespace korvel
