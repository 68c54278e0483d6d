#pragma once
// Colour profiles and transforms between them. Paths are file-system paths as the OS takes them.

#include <cstddef>
#include <memory>
#include <string>

namespace hv::color {

// Rendering intents, numbered as colour management systems number them.
enum class Intent { Perceptual = 0, RelativeColorimetric = 1, Saturation = 2, AbsoluteColorimetric = 3 };

// How colours are laid out in the buffers handed to a transform.
enum class Format {
    Lab16,     // 3 x uint16: L 0..0xFF00 for 0..100, a and b 0..0xFF00 for -128..127 (256 per unit)
    Cmyk16,    // 4 x uint16: 0..0xFFFF for 0..100 % ink
    LabFloat,  // 3 x float: L 0..100, a and b -128..127
    CmykFloat, // 4 x float: 0..100 % ink
};

class Profile {
public:
    // nullptr when the file cannot be read or holds no ICC profile.
    static std::unique_ptr<Profile> Open(const std::string& path);
    // The built-in CIELAB profile (D50 white).
    static std::unique_ptr<Profile> Lab();
    ~Profile();
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    bool IsLab() const;
    bool IsCmyk() const;
    void* Handle() const { return handle_; }

private:
    explicit Profile(void* handle) : handle_(handle) {}
    void* handle_;
};

class Transform {
public:
    // nullptr when the profiles do not fit the formats or the transform cannot be built.
    static std::unique_ptr<Transform> Create(const Profile& from, Format fromFormat, const Profile& to, Format toFormat,
                                             Intent intent);
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // Converts count colours; both buffers hold count colours of their format.
    void Apply(const void* in, void* out, std::size_t count) const;

private:
    explicit Transform(void* handle) : handle_(handle) {}
    void* handle_;
};

} // namespace hv::color
