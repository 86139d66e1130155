// A picture that widgets can show: shipped art, named by its path under assets/art/, or one made at run time.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/task.h"

namespace korvel {

// Cheap to make and to copy: nothing is read or drawn until the sprite reaches the screen.
class Sprite {
public:
    struct Extent {
        float width = 0;
        float height = 0;

        bool operator==(const Extent&) const = default;
    };

    Sprite() = default;
    explicit Sprite(std::string name);  // "avatars/3", or the name of a bitmap that is still held

    // From the bytes of a PNG or JPEG file, and empty for any others. They are kept packed, for as long as a sprite or
    // a widget holds the picture.
    static Sprite FromFile(std::string bytes);

    const std::string& Name() const { return _name; }
    std::string_view ShortName() const;  // without the folders: "3"
    bool Empty() const { return _name.empty(); }
    explicit operator bool() const { return !Empty(); }
    bool Exists() const;
    Extent Size() const;

    bool operator==(const Sprite& other) const { return _name == other._name; }

    struct Pixels;
    const Pixels* BitmapPixels() const { return _pixels.get(); }

private:
    std::string _name;
    std::shared_ptr<const Pixels> _pixels;
};

// The sprites of one folder in natural order, "2" before "10".
using Atlas = std::vector<Sprite>;
Atlas LoadAtlas(std::string_view folder);

// These also read the art, a little in each frame, so that showing it later costs less. Missing art comes back empty.
Task<Sprite> LoadSpriteAsync(std::string name);
Task<Atlas> LoadAtlasAsync(std::string folder);

}  // namespace korvel
